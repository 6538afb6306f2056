#include "Ferrocarril/junto_a_la_via.h"

#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	InfraestructuraDeLinea referencia(double Desfase, bool Invertido)
	{
		InfraestructuraDeLinea I;
		I.Numero = 42;
		I.Desfase = Desfase;
		I.Invertido = Invertido;
		return I;
	}

	DisposicionDeVia doble(uint8_t Izquierda)
	{
		DisposicionDeVia D;
		D.Vias = 2;
		D.Entrevia = 4000.0;
		D.ViaALaIzquierda = Izquierda;
		return D;
	}

	// The plates whose centre stands at that chainage of an axis along +x (cm = m x 100).
	std::vector<PlacaDeVia> placas_en(const std::vector<PlacaDeVia>& Placas, double S)
	{
		std::vector<PlacaDeVia> R;
		for (const PlacaDeVia& P : Placas)
			if (std::abs(P.Posicion.X - S * 100.0) < 20.0) R.push_back(P);
		return R;
	}
}

// Posts every hectometre of kilometre point (every kilometre on high-speed lines), placed by the
// line's reference, and which way the nearest stop lies.
TEST(HitosDeLinea, KilometrePointsAndChainages)
{
	struct Caso
	{
		double Desfase;
		bool Invertido;
		uint8_t Clase;
		size_t Cuantos;
		double PrimerPK, PrimeraS;
	};
	for (const Caso& C : std::vector<Caso>{{250, false, 1, 10, 300, 50}, {250, true, 1, 10, 300, 950}, {0, false, 0, 11, 0, 0},
			 {0, false, 2, 2, 0, 0}, {1250, false, 2, 1, 2000, 750}})
	{
		const std::vector<HitoKilometrico> H = hitos_de_linea(1000.0, referencia(C.Desfase, C.Invertido), C.Clase, {});
		ASSERT_EQ(H.size(), C.Cuantos) << C.Desfase << " " << int(C.Clase);
		EXPECT_DOUBLE_EQ(H.front().PK, C.PrimerPK);
		EXPECT_DOUBLE_EQ(H.front().S, C.PrimeraS);
		for (size_t I = 1; I < H.size(); ++I) EXPECT_GT(H[I].PK, H[I - 1].PK);
		for (const HitoKilometrico& P : H)
		{
			EXPECT_EQ(P.KmEntero, std::fmod(P.PK, 1000.0) < 1.0);
			EXPECT_EQ(P.HaciaParada, 1);
		}
	}
	// Stops at 0 and 1000 m: a post ahead of the middle looks to the far stop; inverted the other way.
	const std::vector<HitoKilometrico> H = hitos_de_linea(1000.0, referencia(0, false), 1, {0.0, 1000.0});
	EXPECT_EQ(H[2].HaciaParada, 0);
	EXPECT_EQ(H[8].HaciaParada, 1);
	const std::vector<HitoKilometrico> R = hitos_de_linea(1000.0, referencia(0, true), 1, {0.0, 1000.0});
	EXPECT_EQ(R[2].HaciaParada, 0); // PK 200 stands at chainage 800: its nearest stop, at 1000 (PK 0), lies behind
	EXPECT_EQ(R[8].HaciaParada, 1);
}

// What the player near the line sees: stones, hectometre posts or high-speed posts by class, within
// their reach along the axis, and nothing at all beyond 3 km from it.
TEST(HitosYCarteles, ReachAndFaces)
{
	const EjeFerroviario E = recta(6000.0);
	const InfraestructuraDeLinea I = referencia(0, false);
	const DisposicionDeVia D;
	const LineaAEquipar L{E, I, D};
	struct Caso
	{
		uint8_t Clase;
		double S, Lateral;
		int32_t Hitos;
	};
	// The post at 1600 m stands 1501 m from a player at 99 m: left out on class 1 only; class 2's post
	// at 2000 m stands 1501 m from a player at 499 m.
	for (const Caso& C : std::vector<Caso>{{1, 99, 0, 16}, {1, 100, 0, 17}, {0, 99, 0, 26}, {2, 499, 0, 3}, {2, 499, 3000000.0, 3},
			 {1, 99, 3000001.0, 0}})
	{
		geo::MallaGeo M;
		std::vector<PlacaDeVia> P;
		EXPECT_EQ(hitos_y_carteles(L, C.Clase, {}, C.S * 1000.0, C.Lateral, M, P).Hitos, C.Hitos) << int(C.Clase) << " " << C.S << " " << C.Lateral;
		EXPECT_EQ(M.NumVertices() == 0, C.Hitos == 0);
	}

	// Figures: 1900 reads km 1 hm 9, 2000 km 2 hm 0; each post shows them on both sides, out of its post.
	geo::MallaGeo M;
	std::vector<PlacaDeVia> P;
	hitos_y_carteles(L, 1, {}, 1950000.0, 0.0, M, P);
	for (const auto& [S, Km, Hm] : std::vector<std::tuple<double, std::string, std::string>>{{1900, "1", "9"}, {2000, "2", "0"}})
	{
		const std::vector<PlacaDeVia> A = placas_en(P, S);
		ASSERT_EQ(A.size(), 2u) << S;
		EXPECT_EQ(A[0].Tipo, 0);
		EXPECT_EQ((std::pair{A[0].Textos[0], A[0].Textos[1]}), (std::pair{Km, Hm}));
		EXPECT_EQ(A[0].Textos, A[1].Textos);
		EXPECT_FLOAT_EQ(A[0].Frente.X, -A[1].Frente.X);
		EXPECT_GE(std::abs(A[0].Posicion.X - A[1].Posicion.X), 5.9f); // the 3 cm post stands between the two faces
		EXPECT_NEAR(A[0].Posicion.Y, 260.f, 1e-3f);                   // 2.6 m left of a single track
	}

	// High speed: only whole kilometres, hm 0, the line's number, 3.5 m out. Stones: figures only on whole kilometres.
	P.clear();
	const HitosYCarteles N = hitos_y_carteles(L, 2, {}, 2500000.0, 0.0, M, P);
	EXPECT_EQ(N.Hitos, 6);
	ASSERT_EQ(P.size(), 12u);
	for (const PlacaDeVia& A : P)
	{
		EXPECT_EQ(A.Tipo, 1);
		EXPECT_EQ(A.Textos[1], "0");
		EXPECT_EQ(A.Textos[3], "1/42");
		EXPECT_NEAR(A.Posicion.Y, 350.f, 1e-3f);
	}
	P.clear();
	EXPECT_EQ(hitos_y_carteles(L, 0, {}, 2500000.0, 0.0, M, P).Hitos, 51);
	EXPECT_EQ(P.size(), 12u);
}

// Every speed board stands 2.8 m outside its own track and faces the trains it serves; on one track
// to the right of them.
TEST(HitosYCarteles, SpeedBoardsOutsideTheirTrack)
{
	const EjeFerroviario E = recta(6000.0);
	InfraestructuraDeLinea I = referencia(0, false);
	I.Carteles = {{1000, 1, 2, 80}, {1200, 0, 1, 120}, {1400, 0, 0, 160}, {9000, 1, 2, 30}};
	struct Caso
	{
		DisposicionDeVia D;
		float Via1, Via0; // lateral cm of each direction's board
	};
	for (const Caso& C : std::vector<Caso>{{doble(1), 480.f, -480.f}, {doble(0), -480.f, 480.f}, {DisposicionDeVia{}, -280.f, 280.f}})
	{
		geo::MallaGeo M;
		std::vector<PlacaDeVia> P;
		const HitosYCarteles N = hitos_y_carteles({E, I, C.D}, 1, {}, 1000000.0, 0.0, M, P);
		ASSERT_EQ(N.Carteles, 3);
		std::erase_if(P, [](const PlacaDeVia& A) { return A.Tipo < 3; });
		ASSERT_EQ(P.size(), 3u);
		for (const PlacaDeVia& A : P)
		{
			const bool Sentido1 = A.Frente.X < 0.f;
			EXPECT_NEAR(A.Posicion.Y, Sentido1 ? C.Via1 : C.Via0, 1e-3f) << C.D.ViaALaIzquierda << " " << C.D.Vias;
		}
		EXPECT_EQ((std::tuple{P[0].Tipo, P[0].Textos[0], P[0].Posicion.Z}), (std::tuple{uint8_t(4), std::string("80"), 330.f}));
		EXPECT_EQ((std::tuple{P[1].Tipo, P[1].Textos[0], P[1].Posicion.Z}), (std::tuple{uint8_t(3), std::string("120"), 311.f}));
		EXPECT_EQ((std::tuple{P[2].Tipo, P[2].Textos[0], P[2].Posicion.Z}), (std::tuple{uint8_t(5), std::string("160"), 311.f}));
	}
}

// The items of each signal by the line's protection; the approach boards before distant signals.
TEST(ElementosDeSenales, ByProtection)
{
	const std::vector<SenalDeLinea> Senales{
		{2000, 1, SenalAvanzada}, {3500, 1, SenalDeEntrada}, {4000, 1, SenalDeSalida}, {6000, 0, SenalDeBloqueo}};
	using T = std::tuple<uint8_t, double, int32_t, int64_t>; // kind, chainage, figure, signal
	struct Caso
	{
		uint8_t Proteccion;
		bool Estrecha;
		std::vector<T> Esperado;
	};
	for (const Caso& C : std::vector<Caso>{
			 {0, false, {{3, 1700, 3, 0}}},
			 {0, true, {{3, 1700, 3, 0}, {3, 1800, 2, 0}, {3, 1900, 1, 0}}},
			 {1, false, {{0, 1700, 0, 0}, {1, 1995, 0, 0}, {3, 1700, 3, 0}, {0, 3200, 0, 1}, {1, 3495, 0, 1}, {1, 3995, 0, 2}, {0, 6300, 0, 3},
							{1, 6005, 0, 3}}},
			 {4, false, {{0, 1700, 0, 0}, {1, 1995, 0, 0}, {2, 1990, 0, 0}, {3, 1700, 3, 0}, {0, 3200, 0, 1}, {1, 3495, 0, 1}, {2, 3490, 0, 1},
							{1, 3995, 0, 2}, {2, 3990, 0, 2}, {4, 6000, 0, 3}, {2, 6010, 0, 3}}},
		 })
	{
		std::vector<T> R;
		for (const ElementoDeSenal& E : elementos_de_senales(Senales, C.Proteccion, C.Estrecha, 10000.0))
		{
			R.push_back({E.Tipo, E.S, E.Variante, E.Senal});
			EXPECT_EQ(E.Sentido, Senales[size_t(E.Senal)].sentido);
		}
		EXPECT_EQ(R, C.Esperado) << int(C.Proteccion) << " " << C.Estrecha;
	}
	// Nothing within 1 m of either end: a beacon 5 m before a signal at 6 m lies at 1 m.
	EXPECT_TRUE(elementos_de_senales({{6, 1, SenalDeSalida}, {94, 0, SenalDeSalida}}, 1, false, 100.0).empty());
	EXPECT_EQ(elementos_de_senales({{6.001, 1, SenalDeSalida}}, 1, false, 100.0).size(), 1u);
}

TEST(ElementosDeSenales, SignalNames)
{
	struct Caso
	{
		SenalDeLinea Senal;
		double PK;
		bool Impar;
		int32_t Via;
		std::string Nombre;
	};
	for (const Caso& C : std::vector<Caso>{{{0, 1, SenalDeBloqueo}, 12340, true, 1, "123"}, {{0, 0, SenalDeBloqueo}, 12340, false, 1, "124"},
			 {{0, 0, SenalDeBloqueo}, 1250, true, 1, "013"}, {{0, 0, SenalDeBloqueo}, -40, true, 1, "001"},
			 {{0, 0, SenalDeBloqueo}, 123456, false, 1, "1236"}, {{0, 1, SenalAvanzada}, 0, true, 1, "E'1"},
			 {{0, 0, SenalDeEntrada}, 0, false, 1, "E2"}, {{0, 1, SenalDeSalida}, 0, true, 3, "S1/3"}, {{0, 0, SenalDeSalida}, 0, false, 0, "S2/1"}})
		EXPECT_EQ(rotulo_de_senal(C.Senal, C.PK, C.Impar, C.Via), C.Nombre) << C.PK;
}

// Beacons and boards stand on the outer side of their own track, within 2 km of the player along the
// axis, and nothing is built from 3 km off the axis.
TEST(SenalizacionDeLinea, OuterSideAndReach)
{
	const EjeFerroviario E = recta(10000.0);
	const InfraestructuraDeLinea I = referencia(0, false);
	struct Caso
	{
		DisposicionDeVia D;
		float Via1, Via0; // lateral cm of each direction's running track
	};
	for (const Caso& C : std::vector<Caso>{{doble(1), 200.f, -200.f}, {doble(0), -200.f, 200.f}, {DisposicionDeVia{}, 0.f, 0.f}})
		for (const uint8_t Sentido : {uint8_t(1), uint8_t(0)})
		{
			const float Via = Sentido == 1 ? C.Via1 : C.Via0;
			// Outer side: away from the other track; on one track to the right of the trains.
			const float Fuera = Via != 0.f ? (Via > 0.f ? 1.f : -1.f) : (Sentido == 1 ? -1.f : 1.f);
			const LineaAEquipar L{E, I, C.D};
			// An exit signal on protection 1: its beacon alone, 5 m before it.
			geo::MallaGeo M;
			std::vector<PlacaDeVia> P;
			ASSERT_EQ(senalizacion_de_linea(L, {{5000, Sentido, SenalDeSalida}}, 1, false, 5000000.0, 0.0, M, P), 1);
			ASSERT_GT(M.NumVertices(), 0u);
			for (const geo::Vector3f& V : M.Posiciones)
			{
				EXPECT_NEAR((V.Y - Via) * Fuera, 30.f, 13.01f);
				EXPECT_NEAR(V.X, Sentido == 1 ? 499500.f : 500500.f, 25.01f);
			}
			// A distant signal without protection: its approach board 2.6 m out, the plate facing the trains.
			M = {};
			ASSERT_EQ(senalizacion_de_linea(L, {{5000, Sentido, SenalAvanzada}}, 0, false, 5000000.0, 0.0, M, P), 1);
			ASSERT_EQ(P.size(), 1u);
			EXPECT_NEAR((P[0].Posicion.Y - Via) * Fuera, 260.f, 1e-3f);
			EXPECT_EQ((std::tuple{P[0].Tipo, P[0].Textos[0], P[0].Frente.X}), (std::tuple{uint8_t(7), std::string("3"), Sentido == 1 ? -1.f : 1.f}));
			EXPECT_FLOAT_EQ(P[0].Posicion.Z, 180.f);
		}

	// Reach: items 2000 m along the axis are built, 2000.5 m not; 3 km off the axis nothing.
	const LineaAEquipar L{E, I, DisposicionDeVia{}};
	struct Alcance
	{
		double S, Lateral;
		int32_t Cuantos;
	};
	for (const Alcance& A : std::vector<Alcance>{{2995, 0, 1}, {2994.5, 0, 0}, {2995, 3000000.0, 1}, {2995, 3000000.5, 0}})
	{
		geo::MallaGeo M;
		std::vector<PlacaDeVia> P;
		EXPECT_EQ(senalizacion_de_linea(L, {{5000, 1, SenalDeSalida}}, 1, false, A.S * 1000.0, A.Lateral, M, P), A.Cuantos) << A.S << " " << A.Lateral;
	}
	// A cab-signalled block marker: its name from the kilometre point, odd in the rising direction.
	geo::MallaGeo M;
	std::vector<PlacaDeVia> P;
	ASSERT_EQ(senalizacion_de_linea({E, referencia(10000, false), DisposicionDeVia{}}, {{2340, 1, SenalDeBloqueo}, {2340, 0, SenalDeBloqueo}}, 4,
				  false, 2340000.0, 0.0, M, P),
		4);
	ASSERT_EQ(P.size(), 2u);
	EXPECT_EQ((std::pair{P[0].Tipo, P[0].Textos[0]}), (std::pair{uint8_t(8), std::string("123")}));
	EXPECT_EQ(P[1].Textos[0], "124");
}
