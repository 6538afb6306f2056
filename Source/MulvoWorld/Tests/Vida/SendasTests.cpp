// The footpath graph: its build from the places, its route search and where beings stand at a place.
#include "Vida/red_de_sendas.h"
#include "Vida/sendas_del_pueblo.h"
#include "Vida/vecinos.h"
#include "pueblo_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using pueblo_de_prueba::Abierto;
using pueblo_de_prueba::Edificio;

namespace
{
	// A graph made by hand: nodes and links {a, b, length, trunk, preferred}.
	RedDeSendas Red(std::vector<PuntoDelPueblo> Nodos, std::vector<TramoDeSenda> Tramos)
	{
		RedDeSendas R;
		R.Nodos = std::move(Nodos);
		R.TramosPorNodo.assign(R.Nodos.size(), {});
		for (const TramoDeSenda& T : Tramos)
		{
			R.TramosPorNodo[T.A].push_back(uint32_t(R.Tramos.size()));
			R.TramosPorNodo[T.B].push_back(uint32_t(R.Tramos.size()));
			R.Tramos.push_back(T);
		}
		return R;
	}
}

TEST(RutaEnRedDeSendas, TheTrunkFactorPicksBetweenATrunkLinkAndAShorterDetour)
{
	// 0 -> 1 straight on a 100 m trunk link, or 0 -> 2 -> 1 over 80 m of plain links.
	RedDeSendas R = Red({{0, 0}, {100000, 0}, {50000, 10000}, {0, 900000}},
	                    {{0, 1, 100000, 1, 0}, {0, 2, 40000, 0, 0}, {2, 1, 40000, 0, 0}});
	EXPECT_EQ(ruta_en_red_de_sendas(R, 0, 1, 0.7), (std::vector<uint32_t>{0, 1}));
	EXPECT_EQ(ruta_en_red_de_sendas(R, 0, 1, 1.0), (std::vector<uint32_t>{0, 2, 1}));
	// Both marks: 0.4 of the length under either factor.
	R.Tramos[0].Preferido = 1;
	EXPECT_EQ(ruta_en_red_de_sendas(R, 0, 1, 1.0), (std::vector<uint32_t>{0, 1}));
	R.Tramos[0].Longitud = 210000; // 84 m of cost against 80 m
	EXPECT_EQ(ruta_en_red_de_sendas(R, 0, 1, 0.7), (std::vector<uint32_t>{0, 2, 1}));

	EXPECT_EQ(ruta_en_red_de_sendas(R, 2, 2, 0.7), (std::vector<uint32_t>{2}));
	EXPECT_TRUE(ruta_en_red_de_sendas(R, 0, 3, 0.7).empty()); // node 3 stands alone
	// Indices out of range give no route, from the search itself as well as from the query.
	EXPECT_TRUE(ruta_en_red_de_sendas(R, 4, 0, 0.7).empty());
	EXPECT_TRUE(ruta_en_red_de_sendas(R, 0, 4, 0.7).empty());
	EXPECT_TRUE(ruta_en_red_de_sendas(RedDeSendas{}, 0, 0, 0.7).empty());
}

TEST(RutaEnRedDeSendas, EqualCostsGoToTheNodeReachedFirst)
{
	// Two 2-link routes of equal cost from 0 to 3, over 1 or over 2.
	const RedDeSendas R = Red({{0, 0}, {1, 1}, {1, -1}, {2, 0}}, {{0, 2, 10, 0, 0}, {0, 1, 10, 0, 0}, {2, 3, 10, 0, 0}, {1, 3, 10, 0, 0}});
	EXPECT_EQ(ruta_en_red_de_sendas(R, 0, 3, 1.0), (std::vector<uint32_t>{0, 1, 3}));
}

TEST(CaminoPorSendas, PointsOfTheRouteStraightWhenUnconnectedAndNothingOutOfRange)
{
	const RedDeSendas R = Red({{0, 0}, {5000, 0}, {5000, 5000}, {-7000, 0}}, {{0, 1, 5000, 0, 0}, {1, 2, 5000, 0, 0}});
	const std::vector<PuntoDelPueblo> C = camino_por_sendas(R, 0, 2);
	ASSERT_EQ(C.size(), 3u);
	EXPECT_EQ(C[1].X, 5000);
	EXPECT_EQ(C[2].Y, 5000);
	const std::vector<PuntoDelPueblo> Recto = camino_por_sendas(R, 3, 2);
	ASSERT_EQ(Recto.size(), 2u);
	EXPECT_EQ(Recto[0].X, -7000);
	EXPECT_EQ(Recto[1].Y, 5000);
	ASSERT_EQ(camino_por_sendas(R, 1, 1).size(), 1u);
	EXPECT_TRUE(camino_por_sendas(R, 0, 4).empty());
	EXPECT_TRUE(camino_por_sendas(R, 4, 0).empty());
}

TEST(RedDeSendas, TheNearestNodeIsTheFirstOfEqualDistances)
{
	const RedDeSendas R = Red({{0, 0}, {10, 0}, {-10, 0}, {10, 0}}, {});
	EXPECT_EQ(R.NodoMasCercano(9, 1), 1u);
	EXPECT_EQ(R.NodoMasCercano(0, 5), 0u);
	EXPECT_EQ(R.NodoMasCercano(-100, 0), 2u);
	EXPECT_EQ(RedDeSendas{}.NodoMasCercano(50, 50), 0u);
}

TEST(RedDeSendasDelPueblo, NodesUpTo150MetresApartAreLinkedAndHousesAreLinkedToNothing)
{
	// Two open places whose entrances stand 150,000 mm apart, then 150,001 mm.
	for (const auto& [Separacion, Enlazados] : {std::pair{int64_t(150000), true}, {int64_t(150001), false}})
	{
		std::vector<SitioDelPueblo> S = {Abierto(4, -1000, 2000, 1000, 4000), Abierto(7, Separacion - 1000, 2000, Separacion + 1000, 4000)};
		const RedDeSendas R = red_de_sendas(S, {});
		ASSERT_EQ(R.Nodos.size(), 2u);
		EXPECT_EQ(R.Tramos.size(), Enlazados ? 1u : 0u) << Separacion;
	}

	// A house beside the square: its node is the middle of its plot and has no links.
	std::vector<SitioDelPueblo> S = {Abierto(4, -10000, -10000, 10000, 10000), pueblo_de_prueba::Casa(12000, -5000),
	                                 Edificio(1, -30000, -5000, -20000, 5000)};
	const RedDeSendas R = red_de_sendas(S, {});
	EXPECT_EQ(R.NodoDeSitio, (std::vector<int32_t>{0, 1, 2}));
	EXPECT_EQ(R.Nodos[1].X, 17000);
	EXPECT_EQ(R.Nodos[1].Y, 0);
	EXPECT_TRUE(R.TramosPorNodo[1].empty());
	// Each building adds the four corners of its box grown by 1.3 m.
	ASSERT_EQ(R.Nodos.size(), 3u + 4u + 4u);
	EXPECT_EQ(R.Nodos[3].X, 12000 - 1300);
	EXPECT_EQ(R.Nodos[3].Y, -5000 - 1300);
	// No link crosses a building; the route from the grocery's entrance to the square is marked trunk.
	for (const TramoDeSenda& T : R.Tramos)
	{
		const int64_t A[2] = {R.Nodos[T.A].X, R.Nodos[T.A].Y}, B[2] = {R.Nodos[T.B].X, R.Nodos[T.B].Y};
		for (const SitioDelPueblo& Si : S)
			if (Si.Edificio) { EXPECT_FALSE(Si.CruzaSegmento(A, B, 450.0)); }
	}
	const std::vector<uint32_t> Ruta = ruta_en_red_de_sendas(R, 2, 0, 1.0);
	ASSERT_GE(Ruta.size(), 2u);
	for (uint32_t T : R.TramosPorNodo[Ruta[0]])
		if (R.Tramos[T].A == Ruta[1] || R.Tramos[T].B == Ruta[1]) { EXPECT_EQ(R.Tramos[T].Troncal, 1); }
}

TEST(RedDeSendasDelPueblo, SidewalksBecomePreferredLinksUnlessAnEndIsInsideABuilding)
{
	std::vector<SitioDelPueblo> S = {Abierto(4, -10000, -10000, 10000, 10000), Edificio(1, 40000, 0, 50000, 10000)};
	const RedDeSendas R = red_de_sendas(S, {{-20000, 30000, 0, 30000}, {0, 30000, 45000, 5000}});
	ASSERT_EQ(R.Nodos.size(), 2u + 4u + 2u); // the second piece ends inside the grocery
	bool Visto = false;
	for (const TramoDeSenda& T : R.Tramos)
		if (T.A == 6 && T.B == 7)
		{
			EXPECT_TRUE(T.Troncal && T.Preferido);
			Visto = true;
		}
	EXPECT_TRUE(Visto);
}

TEST(IndiceDeSitios, TheFirstPlaceOfEachKindFillsItsSlot)
{
	const std::vector<SitioDelPueblo> S = {Abierto(9, 0, 0, 1, 1), Abierto(4, 0, 0, 1, 1), Abierto(1, 0, 0, 1, 1), Abierto(4, 0, 0, 1, 1)};
	const IndiceDeSitios I = indice_de_sitios(S);
	EXPECT_EQ(I.Ranuras[0], 1);
	EXPECT_EQ(I.De(4), 1);
	EXPECT_EQ(I.De(1), 2);
	EXPECT_EQ(I.De(8), -1);
	EXPECT_EQ(I.De(9), -1);
	EXPECT_EQ(I.Ranuras[7], -1);
}

TEST(PuntoDelSitio, BuildingsSpreadAcrossTheirEntranceSquaresOverTheirBenchGridOthersOnARing)
{
	const std::vector<SitioDelPueblo> S = {Edificio(1, 0, 0, 10000, 10000), Abierto(4, -2000, 20000, 2000, 24000), Abierto(6, 30000, 0, 40000, 20000),
	                                       Abierto(4, 50000, 0, 50800, 800)};
	// The entrance path runs north to (5000, 2000): spots 600 mm apart across its inner end.
	const PuntoDelPueblo P0 = punto_del_sitio(S, 0, 0), P1 = punto_del_sitio(S, 0, 1), P2 = punto_del_sitio(S, 0, 2), P3 = punto_del_sitio(S, 0, 3);
	EXPECT_EQ(P0.X, 5600);
	EXPECT_EQ(P1.X, 5000);
	EXPECT_EQ(P2.X, 4400);
	EXPECT_EQ(P0.Y, 2000);
	EXPECT_EQ(P3.X, P0.X);
	// A 4 x 4 m square: one bench spot, candidates 900 mm from its centre.
	for (uint64_t N = 0; N < 20; ++N)
	{
		const PuntoDelPueblo Q = punto_del_sitio(S, 1, N);
		EXPECT_NEAR(std::hypot(double(Q.X), double(Q.Y - 22000)), 900.0, 1.5) << N;
	}
	// Other places: a ring of radius min(side x 0.35, 3000) round the centre, 30 degrees a step.
	const PuntoDelPueblo R0 = punto_del_sitio(S, 2, 0), R1 = punto_del_sitio(S, 2, 1);
	EXPECT_EQ(R0.X, 38000);
	EXPECT_EQ(R0.Y, 10000);
	EXPECT_EQ(R1.X, 35000 + int64_t(std::trunc(3000 * std::cos(150.0 * 3.14159265358979323846 / 180))));
	// A square too small for a spot 500 mm inside falls back to the ring.
	const PuntoDelPueblo T = punto_del_sitio(S, 3, 0);
	EXPECT_EQ(T.X, 50400 + 280);
	EXPECT_EQ(T.Y, 400);
}

TEST(CaminanteDentroDeEdificio, OnlyTheEntranceLineLeadsThroughABuilding)
{
	// A 10 m building from (0, 0): door in the middle of the south face, the entrance line at x = 5,000
	// from 2 m out to 2 m in; and an open place beside it.
	const std::vector<SitioDelPueblo> Sitios = {Edificio(1, 0, 0, 10000, 10000), Abierto(4, 20000, 0, 30000, 10000)};
	const struct
	{
		double X, Y;
		bool Dentro;
	} Casos[] = {
		{5000, 5000, true},    // in the middle, off the entrance line
		{2000, 1500, true},    // inside, beside the door
		{5000, 1500, false},   // on the entrance line
		{5250, 1500, false},   // a lane's width beside it
		{5400, 1500, true},    // too far beside it: the doorway's wall
		{-150, 5000, true},    // outside, but the body would touch the wall
		{-250, 5000, false},   // clear of the wall
		{25000, 5000, false},  // an open place has no walls
	};
	for (const auto& C : Casos) EXPECT_EQ(caminante_dentro_de_edificio(Sitios, C.X, C.Y), C.Dentro) << C.X << ", " << C.Y;
}
