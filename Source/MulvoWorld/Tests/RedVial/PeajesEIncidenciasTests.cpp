/*
 * Checks where toll plazas and exit booths go on a road network, which points lie beside a road,
 * and which incidents a day brings. For the toll tests, axes from the test helpers are cut into
 * pieces at their crossings, and plazas and booths are then placed on those pieces. The incident
 * tests pass axes and a day number straight to incidencias_del_dia and examine the returned
 * stretches, whose ends are fractions of the axis length. The last test runs the whole preparation
 * and compares its incidents with a direct call.
 */
#include "Geo/mezcla.h"
#include "RedVial/peajes.h"
#include "RedVial/red_enlazada.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using prueba::ConAlturas;
using prueba::Eje;

namespace
{
	// Distancia in the result counts along the piece that holds the plaza, whereas X is a network
	// coordinate, so the two differ on later pieces.
	std::vector<PeajeEnTramo> Plazas(const std::vector<EjeVia>& Ejes)
	{
		return peajes_en_tramos(trazar_cruces_y_tramos(Ejes, 500, 0, 450000).Tramos, Ejes);
	}
}

TEST(PeajesTest, PlazaAtTheMiddleOfATollMotorway)
{
	struct Caso { int64_t Largo; uint8_t Variante; std::size_t Plazas; double Distancia; };
	// The rows straddle the length limit: 1500000 gets a plaza at its middle, 750000, and one unit
	// less gets none. Variant 0 gets none even at 4000000.
	const Caso Casos[] = {{4000000, 1, 1, 2000000}, {1500000, 1, 1, 750000}, {1499999, 1, 0, 0}, {4000000, 0, 0, 0}};
	for (const Caso& C : Casos)
	{
		const std::vector<PeajeEnTramo> P = Plazas({Eje(0, 0, C.Largo, 0, 0, 1, C.Variante)});
		ASSERT_EQ(P.size(), C.Plazas) << C.Largo;
		if (P.empty()) continue;
		EXPECT_EQ(P[0].Distancia, C.Distancia);
		EXPECT_EQ(P[0].X, C.Distancia);
		EXPECT_EQ(P[0].DirX, 1.0);
		EXPECT_EQ(P[0].BordeDeCalzada, 13000.0);
		EXPECT_EQ(P[0].CentroDelCarrilExterior, 11250.0);
	}
	// A middle on a piece boundary puts a plaza on both pieces, each kept 500 m from the piece's ends.
	const std::vector<PeajeEnTramo> Dos = Plazas({Eje(0, 0, 4000000, 0, 0, 1, 1), Eje(2000000, -1000000, 2000000, 1000000, 4)});
	ASSERT_EQ(Dos.size(), 2u);
	EXPECT_EQ(Dos[0].Tramo, 0);
	// The crossing cuts the axis at 2000000, so the first plaza moves back to 2000000 - 500000 =
	// 1500000. The second lies 500000 into its own piece, which is X 2500000.
	EXPECT_EQ(Dos[0].Distancia, 1500000.0);
	EXPECT_EQ(Dos[1].Distancia, 500000.0);
	EXPECT_EQ(Dos[1].X, 2500000.0);
}

TEST(PeajesTest, ExitBooths)
{
	const auto Casetas = [](int64_t Largo, bool Peaje)
	{
		EjeVia R = Eje(0, 0, 0, Largo, 6);
		R.Peaje = Peaje;
		return peajes_de_salida(trazar_cruces_y_tramos({R}, 500, 0, 450000).Tramos, {R});
	};
	const std::vector<PeajeDeSalida> Una = Casetas(60000, true);
	ASSERT_EQ(Una.size(), 1u);
	EXPECT_EQ(Una[0].Y, 30000.0);
	EXPECT_EQ(Una[0].DirY, 1.0);
	EXPECT_EQ(Una[0].SemiAncho, 3750.0);
	// A ramp of 60000 is just long enough; one unit less, or the full length without the toll
	// flag, gives no booth.
	EXPECT_TRUE(Casetas(59999, true).empty());
	EXPECT_TRUE(Casetas(60000, false).empty());
}

TEST(PeajesTest, BesideARoad)
{
	const std::vector<EjeVia> Ejes = {Eje(0, 0, 100000, 0, 2), Eje(0, 50000, 0, 50000, 2), ConAlturas(Eje(0, 90000, 100000, 90000, 8), 0, 0)};
	struct Caso { int64_t X, Y; bool Junto; };
	// The limit of 7000 is exclusive. The rows with negative X lie past the end of the first axis,
	// so they check the distance to its endpoint and not to its endless line.
	const Caso Casos[] = {{50000, 6999, true}, {50000, 7000, false}, {-6999, 0, true}, {-7000, 0, false}, {100000, -6999, true},
		{0, 56999, true}, {0, 57000, false}, // a zero-length axis is measured from its first end
		{50000, 90000, false}}; // auxiliary axes never count
	for (const Caso& C : Casos) EXPECT_EQ(junto_a_una_via(Ejes, C.X, C.Y), C.Junto) << C.X << " " << C.Y;
	EXPECT_FALSE(junto_a_una_via(std::vector<EjeVia>{}, 0, 0));
}

TEST(PeajesTest, TheAxesWithinReachAnswerAsAllOfThemNearTheCentre)
{
	// Axes at every distance and slant around a centre; the points asked fill the disc of the reach.
	std::vector<EjeVia> Ejes;
	uint64_t S = 0x5eed;
	// The state wraps modulo 2^64 and is captured by reference, so each call moves it on. The top
	// 31 bits are reduced to the range from -Lado to Lado - 1.
	auto azar = [&S](int64_t Lado) { S = S * 6364136223846793005ull + 1442695040888963407ull; return int64_t(S >> 33) % (2 * Lado) - Lado; };
	for (int32_t I = 0; I < 400; ++I)
	{
		const int64_t X = azar(3000000), Y = azar(3000000);
		EjeVia E = Eje(X, Y, X + azar(800000), Y + azar(800000), I % 9, uint64_t(I + 1));
		E.SemiAncho = 2000 + I * 40;
		Ejes.push_back(E);
	}
	const double Cx = 120000, Cy = -80000, Radio = 700000;
	const std::vector<EjeVia> Cerca = ejes_al_alcance(Ejes, Cx, Cy, Radio);
	EXPECT_LT(Cerca.size(), Ejes.size() / 2);
	EXPECT_GT(Cerca.size(), 0u);
	for (const EjeVia& E : Cerca) EXPECT_NE(E.Clase, 8);
	int32_t Junto = 0;
	for (int32_t I = 0; I < 20000; ++I)
	{
		const int64_t X = int64_t(Cx) + azar(int64_t(Radio)), Y = int64_t(Cy) + azar(int64_t(Radio));
		// Points are drawn from a square, and its corners lie beyond Radio, where the reduced list
		// need not agree with the full one.
		if (std::hypot(double(X) - Cx, double(Y) - Cy) > Radio) continue;
		const bool Todos = junto_a_una_via(Ejes, X, Y);
		Junto += Todos;
		ASSERT_EQ(junto_a_una_via(Cerca, X, Y), Todos) << X << " " << Y;
	}
	// Without enough points beside a road, the comparison above could pass on negative answers
	// alone.
	EXPECT_GT(Junto, 100);
}

TEST(PeajesTest, ZonesBesideTheRoads)
{
	EXPECT_TRUE(zonas_junto_a_carreteras({}).empty());
	const std::vector<EjeVia> Zonas = zonas_junto_a_carreteras({Eje(0, 0, 4000000, 0, 0, 1, 1)});
	ASSERT_EQ(Zonas.size(), 1u);
	EXPECT_EQ(Zonas[0].Clase, 0);
	// The zone is an axis laid along the road, centred on the plaza at 2000000 and reaching 240000
	// to either side.
	EXPECT_EQ(Zonas[0].X0, 2000000 - 240000);
	EXPECT_EQ(Zonas[0].X1, 2000000 + 240000);
	EXPECT_EQ(Zonas[0].SemiAncho, 11250 + 26400);
	EXPECT_EQ(Zonas[0].Provincia, -1);

	std::vector<EjeVia> Glorieta;
	for (const auto& [DX, DY] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) Glorieta.push_back(Eje(0, 0, DX * 1000000, DY * 1000000, 1, 9));
	const std::vector<EjeVia> Anillo = zonas_junto_a_carreteras(Glorieta);
	// Four arms meeting at the origin must yield one shared zone, not one per arm.
	ASSERT_EQ(Anillo.size(), 1u);
	EXPECT_EQ(Anillo[0].Clase, 1);
	EXPECT_EQ(Anillo[0].X0, -1000);
	EXPECT_EQ(Anillo[0].SemiAncho, 27000);
}

namespace
{
	// An axis that always carries the permanent kind-5 stretch: variant 4 and a key divisible by 4.
	EjeVia ConTramoPermanente(int64_t Largo, int64_t Clase)
	{
		return Eje(0, 0, Largo, 0, Clase, 4000, 4, true);
	}

	bool TieneTipo(const std::vector<IncidenciaDeVia>& L, uint8_t Tipo)
	{
		return std::any_of(L.begin(), L.end(), [&](const IncidenciaDeVia& I) { return I.Tipo == Tipo; });
	}
}

TEST(IncidenciasTest, WhichAxesCarryIncidents)
{
	struct Caso { const char* Que; EjeVia Eje; int32_t Dia; bool Permanente; };
	EjeVia SinClave = ConTramoPermanente(1500000, 1);
	SinClave.Clave = 0;
	const Caso Casos[] = {
		{"exactly 1,500,000 long", ConTramoPermanente(1500000, 1), 10, true},
		{"a day before the start", ConTramoPermanente(1500000, 1), -1, false},
		{"1,499,999 long", ConTramoPermanente(1499999, 1), 10, false},
		{"a ramp", ConTramoPermanente(1500000, 6), 10, false},
		{"a track", ConTramoPermanente(1500000, 4), 10, false},
		{"a railway stub", ConTramoPermanente(1500000, 7), 10, false},
		{"an axis without key", SinClave, 10, false},
	};
	for (const Caso& C : Casos)
	{
		const std::vector<IncidenciaDeVia> L = incidencias_del_dia({C.Eje}, C.Dia);
		EXPECT_EQ(TieneTipo(L, 5), C.Permanente) << C.Que;
		// These axes must carry no incident of any kind, so a missing kind 5 is not enough.
		if (!C.Permanente)
		{
			EXPECT_TRUE(L.empty()) << C.Que;
		}
	}
	// The permanent stretch comes last in the list. Its fractions 0.2 and 0.8 span 300000 to
	// 1200000 on this axis.
	const IncidenciaDeVia Obra = incidencias_del_dia({ConTramoPermanente(1500000, 1)}, 0).back();
	EXPECT_EQ(Obra, (IncidenciaDeVia{5, 4000, 0.2, 0.8, 0, false, 0}));
}

TEST(IncidenciasTest, StretchesOverAYear)
{
	// High, steep axes with a river and a lake bridge, so that every kind can appear.
	std::vector<EjeVia> Ejes;
	for (uint64_t K = 1; K <= 60; ++K)
	{
		// The second height is 1300000, 1200000 or 1100000 as K % 3 is 0, 1 or 2, which puts axes
		// above, exactly at and below the closing height of 1200000 tested for kind 4.
		EjeVia E = ConAlturas(Eje(0, 0, 3000000, 0, K % 2 ? 2 : 0, splitmix64(K)), 1100000, 1300000 - int64_t(K % 3) * 100000);
		E.Puentes.push_back({1500000, 0, 0, 40000, 2000, splitmix64(K ^ 77), false, "Rio Esla"});
		E.Puentes.push_back({2000000, 0, 0, 40000, 2000, splitmix64(K ^ 77), true, "Lago de la Nava"});
		Ejes.push_back(E);
	}
	std::array<int, 6> Vistos{};
	for (int32_t Dia = 0; Dia < 365; ++Dia)
	{
		const std::vector<IncidenciaDeVia> L = incidencias_del_dia(Ejes, Dia);
		EXPECT_EQ(L, incidencias_del_dia(Ejes, Dia));
		for (const IncidenciaDeVia& I : L)
		{
			++Vistos[I.Tipo];
			EXPECT_LE(I.T0, I.T1);
			if (I.Tipo == 0 || I.Tipo == 1 || I.Tipo == 3)
			{
				EXPECT_GE(I.T0, 0.15);
				EXPECT_LE(I.T1, 0.85);
			}
			if (I.Tipo == 2)
			{
				EXPECT_TRUE(Dia >= 260 && Dia <= 339) << Dia;
				EXPECT_TRUE(I.Cortada);
				// The river bridge stands at 1500000 of 3000000, fraction 0.5. A closure must end
				// by about 0.447 or start from about 0.553, leaving 160000 clear on each side.
				EXPECT_TRUE(I.T1 <= 0.5 - 160000.0 / 3000000 || I.T0 >= 0.5 + 160000.0 / 3000000) << "not over the bridge itself";
			}
			if (I.Tipo == 4)
			{
				EXPECT_TRUE(Dia < 60 || Dia > 334) << Dia;
				const EjeVia* E = nullptr;
				for (const EjeVia& X : Ejes) if (X.Clave == I.Clave) E = &X;
				// Stops before the null pointer is read if an incident has a key that no axis
				// carries.
				ASSERT_NE(E, nullptr);
				EXPECT_EQ(I.Cortada, std::max(E->Z0, E->Z1) >= 1200000);
				EXPECT_EQ(I.T0 == 0.0, E->Z1 < E->Z0); // the high end
			}
			if (I.Tipo == 1 && I.Cortada)
			{
				EXPECT_EQ(I.Lado, 0);
			}
		}
	}
	// The checks above run only for kinds that turn up, so each of kinds 0 to 4 must occur at
	// least once in the year.
	for (uint8_t T = 0; T < 5; ++T) EXPECT_GT(Vistos[T], 0) << int(T);
	// The lake bridges share the river bridges' seeds, yet alone they never close a road.
	std::vector<EjeVia> SoloLagos = Ejes;
	// The river bridge was added first, so erasing the first element leaves the lake bridge alone.
	for (EjeVia& E : SoloLagos) E.Puentes.erase(E.Puentes.begin());
	for (int32_t Dia = 260; Dia <= 339; ++Dia) EXPECT_FALSE(TieneTipo(incidencias_del_dia(SoloLagos, Dia), 2));
}

TEST(IncidenciasTest, PreparedNetworkIsRepeatable)
{
	std::vector<EjeVia> Ejes = {Eje(-4000000, 0, 0, 0, 0, 1, 1), Eje(0, 0, 7000000, 0, 0, 2, 1), Eje(0, 0, 0, 3000000, 1, 3),
		Eje(0, -3000000, 0, 0, 2, 4), Eje(7000000, 0, 7000000, 2000000, 3, 5)};
	Ejes[1].IdDeCarretera = 99;
	Ejes[1].PkFinal = 7560;
	const RedEnlazada A = preparar_red_enlazada(Ejes, 300);
	EXPECT_EQ(A, preparar_red_enlazada(Ejes, 300));
	EXPECT_EQ(A.Dia, 300);
	EXPECT_GT(A.Ejes.size(), Ejes.size()); // ramps were added
	EXPECT_FALSE(A.Tramos.empty());
	// Incidents must match those of the input axes, even though the prepared network also holds
	// ramps.
	EXPECT_EQ(A.Incidencias, incidencias_del_dia(Ejes, 300));
	EXPECT_TRUE(preparar_red_enlazada(Ejes, -5).Incidencias.empty());
}
