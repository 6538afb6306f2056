#include "RedVial/rutas_del_mapa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Every cell answers the same links.
	FuenteDeCarreteras fuente(const std::vector<TramoDeCarretera>& Enlaces)
	{
		return [&Enlaces](int64_t, int64_t) -> const std::vector<TramoDeCarretera>& { return Enlaces; };
	}

	TramoDeCarretera enlace(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1)
	{
		TramoDeCarretera T;
		T.X0 = X0, T.Y0 = Y0, T.X1 = X1, T.Y1 = Y1;
		return T;
	}

	bool unidos(const GrafoDeCalles& G, PuntoRuta A, PuntoRuta B)
	{
		const auto It = G.Adyacencia.find(clave_de_nudo(A));
		if (It == G.Adyacencia.end()) return false;
		for (const GrafoDeCalles::Vecino& V : It->second)
			if (V.Clave == clave_de_nudo(B)) return true;
		return false;
	}
}

TEST(RutasDelMapa, StreetGraphJoinsNearEndsAndTJunctions)
{
	struct Caso
	{
		const char* Nombre;
		TramoDeRuta Otro; // beside the street (0,0)-(100 m,0)
		PuntoRuta A, B;   // the two points that should (or should not) share an edge
		bool Unidos;
	};
	const Caso Casos[] = {
		{"ends 19.9 m apart", {119900, 0, 200000, 0, 3}, {100000, 0}, {119900, 0}, true},
		{"ends 20 m apart", {120000, 0, 200000, 0, 3}, {100000, 0}, {120000, 0}, false},
		{"an end 14.9 m beside the middle: a T", {50000, 14900, 50000, 80000, 3}, {50000, 14900}, {50000, 0}, true},
		{"an end 15 m beside the middle", {50000, 15000, 50000, 80000, 3}, {50000, 15000}, {50000, 0}, false},
		{"an end whose foot is the street's own end", {-10000, 10000, -10000, 80000, 3}, {-10000, 10000}, {0, 0}, true},
		{"a village path", {100000, 0, 100000, 80000, 5}, {100000, 0}, {100000, 80000}, false},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		const GrafoDeCalles G = grafo_de_calles({{0, 0, 100000, 0, 3}, C.Otro});
		EXPECT_EQ(unidos(G, C.A, C.B), C.Unidos);
	}
	// The foot on the street's end (t = 0) splits nothing: the 14.1 m join is the ends' own.
	const GrafoDeCalles Esquina = grafo_de_calles({{0, 0, 100000, 0, 3}, {-10000, 10000, -10000, 80000, 3}});
	EXPECT_TRUE(Esquina.Segmentos[0].Cortes.empty());
	// A village path is no segment at all.
	EXPECT_EQ(grafo_de_calles({{0, 0, 100000, 0, 5}}).Segmentos.size(), 0u);
}

TEST(RutasDelMapa, PointsOnOneHalfMetreKeyShareANode)
{
	// 0.2 mm apart, the same key: one node, and a piece of that length adds no edge.
	const GrafoDeCalles G = grafo_de_calles({{1000.0, 1000.0, 1000.2, 1000.1, 3}, {1000.1, 1000.0, 90000.0, 1000.0, 3}});
	EXPECT_EQ(clave_de_nudo({1000.0, 1000.0}), clave_de_nudo({1000.2, 1000.1}));
	ASSERT_TRUE(G.Posiciones.contains(clave_de_nudo({1000.0, 1000.0})));
	EXPECT_EQ(G.Posiciones.at(clave_de_nudo({1000.0, 1000.0})).X, 1000.0); // the first registered stays
	EXPECT_EQ(G.Posiciones.size(), 2u);
	for (const GrafoDeCalles::Vecino& V : G.Adyacencia.at(clave_de_nudo({1000.0, 1000.0}))) EXPECT_NE(V.Clave, clave_de_nudo({1000.0, 1000.0}));
}

TEST(RutasDelMapa, StreetRouteFollowsTheStreetsAndExplainsFailures)
{
	// An L of streets with a 40 m gap that a bridge closes, and a lone street far away.
	const std::vector<TramoDeRuta> Calles = {{0, 0, 500000, 0, 3}, {500000, 0, 500000, 500000, 3}, {540000, 500000, 900000, 500000, 3},
	                                         {5000000, 0, 5100000, 0, 3}};
	std::string Motivo;
	const std::vector<PuntoRuta> R = ruta_por_calles({100000, 20000}, {800000, 510000}, Calles, &Motivo);
	ASSERT_GE(R.size(), 4u);
	EXPECT_EQ(R.front().X, 100000.0);
	EXPECT_EQ(R.back().Y, 510000.0);
	EXPECT_EQ(R[1].X, 100000.0); // anchored on the street below the start
	EXPECT_EQ(R[1].Y, 0.0);
	double L = 0.0;
	for (size_t I = 1; I < R.size(); ++I) L += std::hypot(R[I].X - R[I - 1].X, R[I].Y - R[I - 1].Y);
	EXPECT_NEAR(L, 20000.0 + 400000.0 + 500000.0 + 40000.0 + 260000.0 + 10000.0, 1.0);

	EXPECT_TRUE(ruta_por_calles({100000, 400000}, {800000, 510000}, Calles, &Motivo).empty());
	EXPECT_EQ(Motivo, "lejos de las calles: 400 m y 10 m");
	EXPECT_TRUE(ruta_por_calles({100000, 0}, {5050000, 0}, Calles, &Motivo).empty());
	EXPECT_EQ(Motivo, "sin camino entre las calles: se llega a 6 de 9 nudos");
	EXPECT_TRUE(ruta_por_calles({0, 0}, {1, 1}, {}, &Motivo).empty());
	EXPECT_EQ(Motivo, "lejos de las calles: 1000000000000000 m y 1000000000000000 m");
}

TEST(RutasDelMapa, RegionalRoutes)
{
	// A chain of links (0,0)-(4,0)-(4,6)-(10,6) km.
	const std::vector<TramoDeCarretera> Enlaces = {enlace(0, 0, 4, 0), enlace(4, 0, 4, 6), enlace(4, 6, 10, 6)};
	const FuenteDeCarreteras F = fuente(Enlaces);

	// Both on the same link: start, the two feet, destination, without a search.
	const std::vector<PuntoRuta> Mismo = ruta_por_carreteras({1000000, 300000}, {3000000, -200000}, F, 100);
	ASSERT_EQ(Mismo.size(), 4u);
	EXPECT_EQ(Mismo[1].X, 1000000.0);
	EXPECT_EQ(Mismo[1].Y, 0.0);
	EXPECT_EQ(Mismo[2].X, 3000000.0);
	EXPECT_EQ(Mismo[2].Y, 0.0);

	// Along the chain: the feet, then the nodes from the start link's far end to the goal link's.
	const std::vector<PuntoRuta> Largo = ruta_por_carreteras({1000000, 100000}, {8000000, 6200000}, F, 1000);
	ASSERT_EQ(Largo.size(), 6u);
	EXPECT_EQ(Largo[2].X, 4000000.0);
	EXPECT_EQ(Largo[2].Y, 0.0);
	EXPECT_EQ(Largo[3].X, 4000000.0);
	EXPECT_EQ(Largo[3].Y, 6000000.0);
	EXPECT_EQ(Largo[4].X, 8000000.0);
	EXPECT_EQ(Largo[4].Y, 6000000.0);

	// No budget, or no link near: the straight line.
	EXPECT_EQ(ruta_por_carreteras({1000000, 100000}, {8000000, 6200000}, F, 0).size(), 2u);
	const std::vector<TramoDeCarretera> Ninguno;
	EXPECT_EQ(ruta_por_carreteras({0, 0}, {9000000, 0}, fuente(Ninguno), 1000).size(), 2u);
}

TEST(RutasDelMapa, TwoLevelRouteByDistance)
{
	// One straight street and a regional link along it; points exactly 3 km apart and a little more.
	const std::vector<TramoDeCarretera> Enlaces = {enlace(0, 0, 9, 0)};
	const FuenteDeCarreteras F = fuente(Enlaces);
	const std::vector<TramoDeRuta> Calles = {{0, 500000, 9000000, 500000, 3}};
	// Within 3 km: the streets (start, two anchors, destination).
	const std::vector<PuntoRuta> Cerca = trazar_ruta({1000000, 520000}, {4000000, 520000}, F, &Calles, 12000);
	ASSERT_EQ(Cerca.size(), 4u);
	EXPECT_EQ(Cerca[1].Y, 500000.0);
	// Farther: the regional route (shifted to the cells' centres), its ends on the streets.
	const std::vector<PuntoRuta> Lejos = trazar_ruta({1000000, 520000}, {4000001, 520000}, F, &Calles, 12000);
	ASSERT_EQ(Lejos.size(), 6u);
	EXPECT_EQ(Lejos.front().X, 1000000.0);
	EXPECT_EQ(Lejos.back().X, 4000001.0);
	EXPECT_EQ(Lejos[1].Y, 500000.0);
	// Without pieces: the regional route alone, its ends the two points.
	const std::vector<PuntoRuta> Solo = trazar_ruta({1000000, 520000}, {4000001, 520000}, F, nullptr, 12000);
	ASSERT_EQ(Solo.size(), 4u);
	EXPECT_EQ(Solo[1].X, 1000000.0);
	EXPECT_EQ(Solo[1].Y, 500000.0);
	// The taxi's regional legs: the link's nodes at their cells' centres, the ends the two points.
	const std::vector<PuntoRuta> Regional = ruta_regional({1000000, 520000}, {4000001, 520000}, F, 4000);
	ASSERT_EQ(Regional.size(), 4u);
	EXPECT_EQ(Regional[1].Y, 500000.0);
	EXPECT_EQ(Regional.back().X, 4000001.0);
	// The window keeps the pieces with an end inside it.
	std::vector<TramoDeRuta> V = {{0, 0, 10, 0, 3}, {-50, 0, -20, 0, 3}, {-50, 0, 0, 0, 3}};
	recortar_tramos_de_ruta(V, 0, 0, 10, 10);
	EXPECT_EQ(V.size(), 2u);
}
