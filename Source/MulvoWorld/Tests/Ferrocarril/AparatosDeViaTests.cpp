#include "Ferrocarril/aparatos_de_via.h"

#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// A stretch of plain track laid: on which lateral offset (mm, at its first point) and over which chainages.
	struct Tendido
	{
		double Y, Desde, Hasta;
	};

	struct Obra
	{
		geo::MallaGeo Malla;
		std::vector<Tendido> Balasto, Carriles, Traviesas;
		ObraDeVia O{Malla};

		Obra()
		{
			const auto Capa = [](std::vector<Tendido>& Lista)
			{ return [&Lista](geo::MallaGeo&, const EjeFerroviario& E, double A, double B) { Lista.push_back({E.Puntos.front().Y, A, B}); }; };
			O.Balasto = Capa(Balasto);
			O.Carriles = Capa(Carriles);
			O.Traviesas = Capa(Traviesas);
		}
	};

	DisposicionDeVia via_doble()
	{
		DisposicionDeVia D;
		D.Vias = 2;
		D.Entrevia = 4000.0;
		return D;
	}
}

TEST(AparatosDeVia, ExtensionOfAnAxis)
{
	EjeFerroviario E = recta(100.0);
	for (PuntoDeEje& P : E.Puntos) P.Z = 1000.0 + P.S * 10.0;
	struct Caso
	{
		bool DesdeElInicio;
		double Metros;
		size_t Puntos;
	};
	for (const Caso& C : std::vector<Caso>{{false, 150.0, 7}, {true, 150.0, 7}, {false, 150.0 - 1e-7, 7}, {false, 160.0, 7}, {false, 20.0, 1}})
	{
		const EjeFerroviario R = prolongacion(E, C.DesdeElInicio, C.Metros);
		ASSERT_EQ(R.Puntos.size(), C.Puntos) << C.Metros;
		const PuntoDeEje& Fin = C.DesdeElInicio ? E.Puntos.front() : E.Puntos.back();
		const double Sentido = C.DesdeElInicio ? -1.0 : 1.0;
		for (size_t I = 0; I < R.Puntos.size(); ++I)
		{
			const PuntoDeEje& P = R.Puntos[I];
			EXPECT_DOUBLE_EQ(P.S, 25.0 * I);
			EXPECT_DOUBLE_EQ(P.X, Fin.X + Sentido * P.S * 1000.0);
			EXPECT_EQ((std::tuple{P.Y, P.Z, P.DirX, P.Curvatura, P.Peralte}), (std::tuple{0.0, Fin.Z, Sentido, 0.0, 0.0}));
		}
	}
}

// A turnout to the right is the mirror image of the same turnout to the left; its diverging rails only when asked.
TEST(AparatosDeVia, TurnoutMirrorsBySide)
{
	const EjeFerroviario E = recta(300.0);
	std::vector<std::tuple<long, long, long>> Lados[2];
	for (const uint8_t Izquierda : {uint8_t(0), uint8_t(1)})
	{
		Obra O;
		const EjeFerroviario R = desvio(O.O, E, 50.0, desvio_de_linea(0, false, Izquierda), Izquierda == 1, -1.0);
		ASSERT_TRUE(R.Usable());
		EXPECT_EQ(O.Carriles.size(), size_t(Izquierda));
		ASSERT_EQ(O.O.Agujas.size(), 1u);
		EXPECT_DOUBLE_EQ(O.O.Agujas[0].X, 50000.0);
		EXPECT_GT(R.Puntos.back().Y * (Izquierda ? 1.0 : -1.0), 2000.0);
		for (const geo::Vector3f& V : O.Malla.Posiciones)
			Lados[Izquierda].emplace_back(std::lround(V.X * 10.f), std::lround((Izquierda ? -V.Y : V.Y) * 10.f), std::lround(V.Z * 10.f));
		std::sort(Lados[Izquierda].begin(), Lados[Izquierda].end());
	}
	EXPECT_FALSE(Lados[0].empty());
	EXPECT_EQ(Lados[0], Lados[1]);
}

// The conventional siding design takes about 73 m to reach 4 m aside; a siding on a stretch too short for
// two of those and 50 m is not built and tells the length it needs.
TEST(AparatosDeVia, SidingNeedsRoom)
{
	const DesvioDeVia D = desvio_de_linea(0, false, 1);
	EXPECT_NEAR(D.LongitudDeEscape(4.0), 73.0, 0.5);
	const double H = D.LongitudDeEscape(4.5);
	const EjeFerroviario E = recta(1000.0);
	for (const double Largo : {2.0 * H + 49.0, 2.0 * H + 50.0})
	{
		Obra O;
		DesvioDeVia Q = D;
		const double R = tender_apartadero(O.O, E, 100.0, 100.0 + Largo, 4.5, Q, true);
		const bool Cabe = Largo >= 2.0 * H + 50.0;
		EXPECT_DOUBLE_EQ(R, Cabe ? 0.0 : 2.0 * H + 50.0);
		EXPECT_EQ(O.O.Agujas.size(), Cabe ? 2u : 0u);
		ASSERT_EQ(O.Carriles.size(), Cabe ? 3u : 0u); // two diverging tracks and the siding itself
		if (Cabe)
		{
			const Tendido& T = O.Carriles[1];
			EXPECT_EQ((std::tuple{T.Y, T.Desde, T.Hasta}), (std::tuple{4500.0, 100.0 + H, 100.0 + Largo - H}));
			EXPECT_NEAR(O.O.Agujas[1].X, (100.0 + Largo) * 1000.0, 1e-6);
		}
	}
}

// A crossover lays both turnouts facing each other, or only the first when the second would lie beyond track B.
TEST(AparatosDeVia, CrossoverBetweenTracks)
{
	const EjeFerroviario A = recta(1000.0), B = eje_desplazado(recta(1000.0), 4000.0);
	DesvioDeVia D = desvio_de_linea(0, false, 0);
	const double M = D.LongitudDeEscape(4.0);
	for (const double En : {100.0, 1000.0 - M - 1.0, 1000.0 - M + 1.0})
	{
		Obra O;
		tender_escape(O.O, A, B, En, 1, D, 4.0);
		EXPECT_EQ(D.AIzquierda, 1);
		const bool Segundo = En + M < 1000.0;
		ASSERT_EQ(O.O.Agujas.size(), Segundo ? 2u : 1u) << En;
		ASSERT_EQ(O.Carriles.size(), O.O.Agujas.size());
		if (!Segundo) continue;
		EXPECT_NEAR(O.O.Agujas[1].X, (En + M) * 1000.0, 1e-6);
		EXPECT_NEAR(O.O.Agujas[1].Y, 4000.0, 1e-6);
	}
}

// The devices of one line near the player.
TEST(AparatosDeVia, DevicesOfALine)
{
	const EjeFerroviario E = recta(20000.0);
	InfraestructuraDeLinea I;
	I.Puntos = {{PuestoDeBanalizacion, 5000.0, "PB PK 5"}, {PAET, 15000.0, "PAET PK 15"}};

	// Junction turnouts within 1.6 km only, on the axis or on the track aside that carries them.
	{
		DisposicionDeVia D;
		D.Desvios = {{11599.0, 0.0, desvio_de_linea(0, false, 1)}, {8401.0, 2000.0, desvio_de_linea(0, false, 1)},
			{11601.0, 0.0, desvio_de_linea(0, false, 1)}};
		Obra O;
		aparatos_de_linea(O.O, E, D, &I, 0, 10000000.0, 0.0);
		ASSERT_EQ(O.O.Agujas.size(), 2u);
		EXPECT_EQ((std::pair{O.O.Agujas[0].X, O.O.Agujas[0].Y}), (std::pair{11599000.0, 0.0}));
		EXPECT_NEAR(O.O.Agujas[1].X, 8401000.0, 1e-6);
		EXPECT_NEAR(O.O.Agujas[1].Y, 2000.0, 1e-6);
		EXPECT_TRUE(O.Carriles.empty()); // the branch draws its own rails
		EXPECT_TRUE(O.O.Toperas.empty());
	}

	// Crossovers and sidings: none on one track; two crossovers at a crossover post; at a passing loop
	// also a 1150 m siding 4.5 m outside each track.
	struct Caso
	{
		DisposicionDeVia D;
		double S;
		size_t Agujas, Apartaderos;
	};
	for (const Caso& C : std::vector<Caso>{{DisposicionDeVia{}, 5000, 0, 0}, {DisposicionDeVia{}, 15000, 0, 0}, {via_doble(), 5000, 4, 0},
			 {via_doble(), 15000, 8, 2}, {via_doble(), 10000, 0, 0}})
	{
		Obra O;
		aparatos_de_linea(O.O, E, C.D, &I, 0, C.S * 1000.0, 0.0);
		EXPECT_EQ(O.O.Agujas.size(), C.Agujas) << C.S << " " << C.D.Vias;
		ASSERT_EQ(O.Balasto.size(), C.Apartaderos);
		std::vector<double> Lados;
		const double H = desvio_de_linea(0, false, 1).LongitudDeEscape(4.5);
		for (const Tendido& T : O.Balasto)
		{
			Lados.push_back(T.Y);
			EXPECT_NEAR(T.Hasta - T.Desde, 1150.0 - 2.0 * H + 20.0, 1e-6);
		}
		if (C.Apartaderos)
		{
			EXPECT_EQ(Lados, (std::vector<double>{-6500.0, 6500.0}));
		}
		EXPECT_TRUE(O.O.Toperas.empty());
	}
	// Without the line's infrastructure no crossovers either.
	Obra Sin;
	aparatos_de_linea(Sin.O, E, via_doble(), nullptr, 0, 15000000.0, 0.0);
	EXPECT_TRUE(Sin.O.Agujas.empty());
}

// Each end within 2 km: a 150 m stub with its buffer stop per track, and a siding beside the terminal axis
// with its own buffer stop 4 m beside the stub's end; the shared start of a branch gets none.
TEST(AparatosDeVia, LineEnds)
{
	struct Caso
	{
		double Largo;
		DisposicionDeVia D;
		double Px;
		size_t Toperas, Agujas;
	};
	DisposicionDeVia Compartida;
	Compartida.TramoCompartido = 100.0;
	for (const Caso& C : std::vector<Caso>{{1000, DisposicionDeVia{}, 500, 4, 2}, {1000, via_doble(), 500, 6, 2}, {1000, Compartida, 500, 2, 1},
			 {5000, DisposicionDeVia{}, 4000, 2, 1}, {5000, DisposicionDeVia{}, 2500, 0, 0}, {50, DisposicionDeVia{}, 25, 4, 0}})
	{
		const EjeFerroviario E = recta(C.Largo, 10.0);
		Obra O;
		aparatos_de_linea(O.O, E, C.D, nullptr, 0, C.Px * 1000.0, 0.0);
		ASSERT_EQ(O.O.Toperas.size(), C.Toperas) << C.Largo << " " << C.Px;
		EXPECT_EQ(O.O.Agujas.size(), C.Agujas);
		// Each end's last stop stands on the siding: 4 m to the left of the line's direction, 4 m before the stub's end.
		for (size_t K = 0; K < C.Toperas; K += C.D.Vias + 1)
		{
			const PuntoDeEje& Apartado = O.O.Toperas[K + size_t(C.D.Vias)];
			const bool AlInicio = Apartado.X < C.Largo * 500.0;
			const double Izquierda = C.D.Vias > 1 ? 2000.0 : 0.0;
			EXPECT_NEAR(Apartado.X, AlInicio ? -146000.0 : (C.Largo + 146.0) * 1000.0, 1e-3);
			EXPECT_NEAR(Apartado.Y, Izquierda + 4000.0, 1e-3);
			for (int32_t V = 0; V < C.D.Vias; ++V)
			{
				const PuntoDeEje& Culata = O.O.Toperas[K + size_t(V)];
				EXPECT_NEAR(Culata.X, AlInicio ? -148000.0 : (C.Largo + 148.0) * 1000.0, 1e-3);
				EXPECT_NEAR(Culata.Y, C.D.Vias > 1 ? (V == 0 ? 2000.0 : -2000.0) : 0.0, 1e-3);
			}
		}
		// The stubs' plain track, 150 m each; the siding's only where it fits.
		const size_t Culatas = C.Toperas / (size_t(C.D.Vias) + 1) * size_t(C.D.Vias);
		EXPECT_EQ(O.Carriles.size(), Culatas + 2 * C.Agujas);
	}
}
