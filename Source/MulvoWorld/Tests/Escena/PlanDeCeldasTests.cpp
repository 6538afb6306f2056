#include "Escena/plan_de_celdas.h"
#include "Terreno/altura_del_suelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace mulvo::escena;

namespace
{
	bool contiene(const std::vector<Celda>& L, const Celda& C) { return std::find(L.begin(), L.end(), C) != L.end(); }
}

TEST(PlanDeCeldas, TheOriginMovesBeyondFiveKilometresToTheNearestTenKilometres)
{
	struct Caso { int64 X, Y; bool bMueve; int64 NuevoX, NuevoY; };
	const Caso Casos[] = {
		{5000000, 0, false, 0, 0},
		{5000001, 0, true, 10000000, 0},
		{-5000001, 0, true, -10000000, 0},
		{-5000000, 5000000, false, 0, 0},
		{0, 5000001, true, 0, 10000000},
		{15000000, 0, true, 20000000, 0}, // halfway goes up
		{-15000000, -4999999, true, -10000000, 0},
	};
	for (const Caso& K : Casos)
	{
		const FMulvoGlobalCoord P(K.X, K.Y, 0);
		const std::vector<Celda> Residentes = celdas_deseadas_mm(FMulvoGlobalCoord(0, 0, 0), 0, 0);
		PlanDeCeldas Plan;
		plan_de_celdas(Plan, P, 0, 0, Residentes, FMulvoGlobalCoord(0, 0, 0));
		EXPECT_EQ(Plan.MoverOrigen, K.bMueve) << K.X << ", " << K.Y;
		EXPECT_EQ(Plan.NuevoOrigen.XMm, K.NuevoX) << K.X;
		EXPECT_EQ(Plan.NuevoOrigen.YMm, K.NuevoY) << K.Y;
		EXPECT_EQ(Plan.NuevoOrigen.ZMm, 0);
		const std::vector<Celda> Deseadas = celdas_deseadas_mm(P, 0, 0);
		if (K.bMueve)
		{
			// Everything resident is dropped and everything wanted loaded again.
			EXPECT_EQ(Plan.Descargar, Residentes);
			EXPECT_EQ(Plan.Cargar, Deseadas);
		}
	}
}

TEST(PlanDeCeldas, KeepsWhatIsWantedAtTheSameLevelAndReloadsAChangedLevel)
{
	const FMulvoGlobalCoord P(500000, 500000, 0);
	std::vector<Celda> Residentes = celdas_deseadas_mm(P, 0, 0);
	ASSERT_EQ(Residentes.size(), 49u);
	// One cell two rings out is held at level 0 although it is wanted at level 1; one far cell is not wanted at all.
	auto It = std::find_if(Residentes.begin(), Residentes.end(), [](const Celda& C) { return C.X == 3 && C.Y == 0; });
	ASSERT_NE(It, Residentes.end());
	ASSERT_EQ(It->Nivel, 1);
	It->Nivel = 0;
	Residentes.push_back(Celda{40, 40, 2});
	PlanDeCeldas Plan;
	plan_de_celdas(Plan, P, 0, 0, Residentes, FMulvoGlobalCoord(0, 0, 0));
	EXPECT_FALSE(Plan.MoverOrigen);
	EXPECT_EQ(Plan.Cargar, (std::vector<Celda>{Celda{3, 0, 1}}));
	EXPECT_EQ(Plan.Descargar, (std::vector<Celda>{Celda{3, 0, 0}, Celda{40, 40, 2}}));
}

// A lighter quality level's reach of the finest cells takes effect at the next pass: only the ring it no
// longer wants finest is built again, at the next level; back at the default that ring comes back.
TEST(PlanDeCeldas, ANarrowerFinestReachRebuildsOnlyTheRingItLeavesOut)
{
	const FMulvoGlobalCoord P(500000, 500000, 0);
	const std::vector<Celda> Epica = celdas_deseadas_mm(P, 0, 0);
	PlanDeCeldas Plan;
	plan_de_celdas(Plan, P, 0, 0, Epica, FMulvoGlobalCoord(0, 0, 0), true, {}, 1);
	std::vector<Celda> Anillo;
	for (const Celda& C : Epica)
		if (std::max(std::llabs(C.X), std::llabs(C.Y)) == 2) Anillo.push_back(C);
	ASSERT_EQ(Anillo.size(), 16u);
	std::vector<Celda> Gruesas = Anillo;
	for (Celda& C : Gruesas) C.Nivel = 1;
	EXPECT_EQ(Plan.Descargar, Anillo);
	EXPECT_EQ(Plan.Cargar, Gruesas);
	const std::vector<Celda> Baja = celdas_deseadas_mm(P, 0, 0, 1);
	plan_de_celdas(Plan, P, 0, 0, Baja, FMulvoGlobalCoord(0, 0, 0));
	EXPECT_EQ(Plan.Descargar, Gruesas);
	EXPECT_EQ(Plan.Cargar, Anillo);
	// A taxi's route ahead takes the same reach.
	const std::vector<Celda> Ruta{Celda{0, 0, 0}, Celda{1, 0, 0}, Celda{2, 0, 0}, Celda{3, 0, 0}};
	EXPECT_EQ(celdas_por_delante(Ruta, 0, 0, 0, 8, 1), (std::vector<Celda>{Celda{0, 0, 0}, Celda{1, 0, 0}, Celda{2, 0, 1}, Celda{3, 0, 1}}));
}

TEST(PlanDeCeldas, TheWantedSquareLooksAheadAtSpeed)
{
	// 120 km/h along x is 33,333 mm/s: no look-ahead yet; 360 km/h (100,000 mm/s) reaches one cell further.
	const FMulvoGlobalCoord P(500000, 500000, 0);
	EXPECT_EQ(celdas_deseadas_mm(P, 33333, 0).size(), 49u);
	const std::vector<Celda> Rapido = celdas_deseadas_mm(P, 100000, 0);
	EXPECT_EQ(Rapido.size(), 81u);
	EXPECT_TRUE(contiene(Rapido, Celda{0, 0, 0}));
}

TEST(PlanDeCeldas, TheNextOriginIsKnownWithinAMarginOfTheBoundWhenHeadingForIt)
{
	struct Caso { int64 OX, X, Y, Vx, Vy; bool bCerca; int64 SiguienteX, SiguienteY; };
	const Caso Casos[] = {
		{0, 4400000, 0, 1, 0, false, 0, 0}, // exactly the margin away: not yet
		{0, 4400001, 0, 1, 0, true, 10000000, 0},
		{0, 4400001, 0, 0, 0, false, 0, 0},  // standing still
		{0, 4400001, 0, -1, 0, false, 0, 0}, // heading back
		{0, -4400001, 0, -1, 0, true, -10000000, 0},
		{0, 4400001, -4400001, 1, -1, true, 10000000, -10000000},
		{0, 4400001, -4400001, 1, 1, true, 10000000, 0},
		{0, 4400001, 3000000, 1, 1, true, 10000000, 0},
		{0, 5000001, 0, 1, 0, true, 10000000, 0}, // past the bound: where the move goes
		{10000000, 14400001, 0, 1, 0, true, 20000000, 0},
		{10000000, 5599999, 0, -1, 0, true, 0, 0},
	};
	for (const Caso& K : Casos)
	{
		FMulvoGlobalCoord S;
		EXPECT_EQ(siguiente_origen(S, FMulvoGlobalCoord(K.X, K.Y, 0), K.Vx, K.Vy, FMulvoGlobalCoord(K.OX, 0, 0), 600000), K.bCerca) << K.X << ", " << K.Y;
		if (!K.bCerca) continue;
		EXPECT_EQ(S.XMm, K.SiguienteX) << K.X;
		EXPECT_EQ(S.YMm, K.SiguienteY) << K.Y;
		// Once across, the move goes exactly there.
		PlanDeCeldas Plan;
		const int64 AlCruzarX = K.SiguienteX == K.OX ? K.X : (K.SiguienteX > K.OX ? K.OX + 5000001 : K.OX - 5000001);
		const int64 AlCruzarY = K.SiguienteY == 0 ? K.Y : (K.SiguienteY > 0 ? 5000001 : -5000001);
		plan_de_celdas(Plan, FMulvoGlobalCoord(AlCruzarX, AlCruzarY, 0), 0, 0, {}, FMulvoGlobalCoord(K.OX, 0, 0));
		EXPECT_TRUE(Plan.MoverOrigen);
		EXPECT_EQ(Plan.NuevoOrigen.XMm, S.XMm);
		EXPECT_EQ(Plan.NuevoOrigen.YMm, S.YMm);
	}
}

TEST(PlanDeCeldas, ARouteQueuesItsCellsInOrderAndTheOnesAheadAreWanted)
{
	// East along y = 0.5 km, then a diagonal through a cell corner, then back west: each cell once, in order.
	const std::vector<PuntoPlano> Ruta = {{500000, 500000}, {2500000, 500000}, {3500000, 1500000}, {-500000, 1500000}};
	const std::vector<Celda> Celdas = celdas_del_recorrido(Ruta);
	const std::vector<Celda> Esperadas = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}};
	EXPECT_EQ(Celdas, Esperadas);
	EXPECT_EQ(celdas_del_recorrido({{-1, -1}}), (std::vector<Celda>{{-1, -1, 0}}));
	EXPECT_TRUE(celdas_del_recorrido({}).empty());

	// From the fourth on, within 2 cells of (2, 0) at level 0, farther coarse, beyond the reach none.
	const std::vector<Celda> Delante = celdas_por_delante(Celdas, 3, 2, 0, 2);
	EXPECT_EQ(Delante, (std::vector<Celda>{{3, 1, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}}));
	EXPECT_EQ(celdas_por_delante(Celdas, 3, 2, 0, 3).back(), (Celda{-1, 1, 1}));

	// The plan wants them first, unless its own square holds their cell.
	PlanDeCeldas Plan;
	const std::vector<Celda> Lejos = {{40, 0, 1}, {0, 0, 1}};
	plan_de_celdas(Plan, FMulvoGlobalCoord(500000, 500000, 0), 0, 0, {}, FMulvoGlobalCoord(0, 0, 0), true, Lejos);
	ASSERT_FALSE(Plan.Cargar.empty());
	EXPECT_EQ(Plan.Cargar.front(), (Celda{40, 0, 1}));
	EXPECT_EQ(std::count_if(Plan.Cargar.begin(), Plan.Cargar.end(), [](const Celda& C) { return C.X == 0 && C.Y == 0; }), 1);
	EXPECT_TRUE(contiene(Plan.Cargar, Celda{0, 0, 0}));
	// A wanted extra cell already resident stays.
	plan_de_celdas(Plan, FMulvoGlobalCoord(500000, 500000, 0), 0, 0, {{40, 0, 1}}, FMulvoGlobalCoord(0, 0, 0), true, Lejos);
	EXPECT_FALSE(contiene(Plan.Descargar, Celda{40, 0, 1}));
	EXPECT_FALSE(contiene(Plan.Cargar, Celda{40, 0, 1}));
}

TEST(PlanDeCeldas, HighOverTheGroundTheCoarsestCellsReachFarther)
{
	// 3 km near the ground; over 200 m above it a kilometre more every 60 m, to 16 km (below 2000 m
	// all beyond the usual square at the coarsest level), each cell once.
	const int64 Suelo = std::max<int64>(std::llround(altura_procedural(500000, 500000)), 0);
	struct Caso { int64 Sobre, Alcance; };
	for (const Caso& K : {Caso{0, 3}, Caso{200, 3}, Caso{260, 4}, Caso{950, 15}, Caso{5000, 16}})
	{
		const std::vector<Celda> D = celdas_deseadas_mm(FMulvoGlobalCoord(500000, 500000, Suelo + K.Sobre * 1000), 0, 0);
		int64 Mas = 0;
		std::set<std::pair<int64, int64>> Vistas;
		for (const Celda& C : D)
		{
			const int64 Distancia = std::max(std::llabs(C.X), std::llabs(C.Y));
			Mas = std::max(Mas, Distancia);
			if (Distancia > 3 && K.Sobre < 2000) { EXPECT_EQ(C.Nivel, 3) << K.Sobre; }
			EXPECT_TRUE(Vistas.emplace(C.X, C.Y).second) << K.Sobre;
		}
		EXPECT_EQ(Mas, K.Alcance) << K.Sobre;
		EXPECT_EQ(D.size(), size_t((2 * K.Alcance + 1) * (2 * K.Alcance + 1))) << K.Sobre;
	}
}
