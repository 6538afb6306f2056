/*
 * Checks small geometric helpers for roadways: the level between two edges, whether a point is on
 * the carriageway, ground on a cell border, corner arcs, provinces along an axis, added height
 * near crossings and lakes, and directions and distances along a section. The tests build bare
 * sections or a grid by hand and fill in just the fields they need. They share no state beyond the
 * two ground values at the top. Lengths are in millimetres, so 1000000 is 1 km.
 */
#include "RedVial/ayudas_del_vestido.h"
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/provincias.h"
#include "Terreno/suelo_de_celda.h"
#include "RedVial/ayudas_del_eje.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

namespace
{
	// The cases use this for an edge that has ground and the value-initialised Nada for one that
	// has none; if either edge is Nada, the slope comes out 0.
	AlturaEnCelda suelo(int32_t Altura) { return {1, Altura, 0, 0, 0}; }
	const AlturaEnCelda Nada{};
}

TEST(AyudasDelVestidoTest, LevelBetweenEdges)
{
	struct Caso { int64_t Base; double SemiAncho; AlturaEnCelda A, B; double Altura, Peralte; };
	// With ground at both edges, the slope is (A - B) / (2 * half width), held within 0.25 either
	// way, and the level is the higher edge less slope * half width: 1000 and 0 give 0.5, held to
	// 0.25, so 1000 - 250 = 750. The base acts as a floor: 800 beats 750, but the slope stays.
	const Caso Casos[] = {
		{-5000, 1000, suelo(1000), suelo(0), 750, 0.25}, // slope 0.5 clamped
		{800, 1000, suelo(1000), suelo(0), 800, 0.25},
		{0, 1000, suelo(0), suelo(1000), 750, -0.25},
		{0, 1000, suelo(100), suelo(0), 50, 0.05},
		{500, 1000, suelo(200), Nada, 500, 0}, // one edge below the base keeps the base
		{500, 1000, Nada, suelo(900), 900, 0},
		{500, 1000, Nada, Nada, 500, 0},
		// No half width: flat, at the highest of the base and both edges.
		{100, 0, suelo(400), suelo(400), 400, 0},
		{100, 0, suelo(400), suelo(-300), 400, 0},
	};
	for (const Caso& C : Casos)
	{
		double H = -1, S = -1;
		nivel_entre_bordes(C.Base, C.SemiAncho, C.A, C.B, H, S);
		SCOPED_TRACE(testing::Message() << "base " << C.Base << " w " << C.SemiAncho << " " << C.A.Altura << "/" << C.B.Altura);
		EXPECT_DOUBLE_EQ(H, C.Altura);
		EXPECT_DOUBLE_EQ(S, C.Peralte);
	}
}

TEST(AyudasDelVestidoTest, OnTheCarriagewayNotInTheMedianNorAtTheEdge)
{
	std::vector<EjeVia> Ejes(2);
	Ejes[0].Clase = 0; // half median 1500
	Ejes[1].Clase = 7;
	TramoDeCalzada T;
	T.Eje = 0;
	T.Puntos = {{0, 0}, {100000, 0}};
	T.Semiancho = 12000;
	// This vector keeps its own copy of T, so the changes made to T further down do not reach it;
	// those checks pass a fresh {T}.
	const std::vector<TramoDeCalzada> Tramos{T};
	struct Caso { int32_t Y; bool Dentro; };
	// 1500, exactly at the border of the median, already counts as carriageway. 11950 does not,
	// although the half width is 12000: the outer limit lies a little inside it.
	for (const Caso& C : {Caso{1000, false}, Caso{-5000, true}, Caso{5000, true}, Caso{11950, false}, Caso{1500, true}})
		EXPECT_EQ(sobre_calzada(Tramos, Ejes, 50000, C.Y), C.Dentro) << C.Y;
	T.Eje = 1; // a railway stub is never a carriageway
	EXPECT_FALSE(sobre_calzada({T}, Ejes, 50000, 5000));
	// A single point makes no segment, so even a query on that very point is off the carriageway.
	T.Puntos.resize(1);
	T.Eje = 0;
	EXPECT_FALSE(sobre_calzada({T}, Ejes, 0, 0));
}

TEST(AyudasDelVestidoTest, GroundOnTheBorderNearestTheReference)
{
	// A 17 x 17 grid over [0, 1 km]^2 whose height is x / 10 + y / 5.
	MallaCelda C;
	C.Subdivision = 1;
	for (int32_t I = 0; I < 17; ++I)
		for (int32_t J = 0; J < 17; ++J) C.Muestras.push_back({62500 * I, 62500 * J, 6250 * I + 12500 * J});
	struct Caso { double RefX, RefY; int32_t Altura; };
	const Caso Casos[] = {
		{1000, 400000, 0 + 50000},        // nearer the lower x border: x moves to 0
		{600000, 999000, 50000 + 200000}, // nearer the upper y border: y moves to 1 km
		{500000, 500000, 100000 + 50000}, // halfway: an x border, the upper one
	};
	// The ground is read at (500000, 250000) after one of its coordinates is moved to a border;
	// the reference only picks which. In the third case x goes to 1000000 and y stays at 250000,
	// giving 100000 + 50000.
	for (const Caso& K : Casos)
		EXPECT_EQ(suelo_en_borde_de_celda(C, K.RefX, K.RefY, 0, 0, 1000000, 500000, 250000).Altura, K.Altura) << K.RefX << " " << K.RefY;
}

TEST(AyudasDelVestidoTest, CornerArcAndProvinceFromTheFarEnd)
{
	std::vector<PuntoPlano> P;
	// The expected ends fit a quarter turn of radius 10 about (10, 0), from 90 to 180 degrees,
	// with x divided by 2: (10 + 0) / 2 = 5 at the start and (10 - 10) / 2 = 0 at the end.
	arco_de_esquina(P, 2.0, 1.0, 10.0, 0.0, 10.0, 90.0);
	ASSERT_EQ(P.size(), 4u);
	EXPECT_NEAR(P[0].X, 5.0, 1e-12);
	EXPECT_NEAR(P[0].Y, 10.0, 1e-12);
	EXPECT_NEAR(P[3].X, 0.0, 1e-12);
	EXPECT_NEAR(P[3].Y, 0.0, 1e-12);

	TramoDeCalzada Via;
	Via.Puntos = {{0, 0}, {300000000, 0}};
	// Distance S with end 0 and the length less S with end 1 must name the same place. Addresses
	// are compared, so both calls have to return the very same province object.
	for (const double S : {0.0, 120000000.0, 299000000.0})
		EXPECT_EQ(&provincia_en_el_eje(Via, 300000000, 0, 5000000, 7000000, 31250, 0, S),
			&provincia_en_el_eje(Via, 300000000, 1, 5000000, 7000000, 31250, 0, 300000000 - S)) << S;
	// The global point is the origin plus the point less the offset.
	EXPECT_EQ(&provincia_en_el_eje(Via, 300000000, 1, 5000000, 7000000, 31250, 0, 1000000),
		&provincia_de(semilla_de_provincia(5, 7)));
}

TEST(AyudasDelEjeTest, RaiseNearLevelSeparationsAndWaters)
{
	TramoDeCalzada T;
	T.Puntos = {{0, 0}, {1000000, 0}};
	T.Fin.DistintoNivel = true;
	T.Fin.PuntoDeCruce = {0, 0};
	T.Fin.Galibo = 7000;
	struct Caso { double X, Realce; bool Zona; };
	// The full 7000 holds up to 150000 from the crossing and then fades to 0 at 330000; 240000 is
	// halfway down, hence 3500. At exactly 150000 the raise is still whole but the zone has ended.
	for (const Caso& C : {Caso{0, 7000, true}, Caso{149999, 7000, true}, Caso{150000, 7000, false}, Caso{240000, 3500, false},
	                      Caso{330000, 0, false}, Caso{400000, 0, false}})
	{
		EXPECT_NEAR(realce_en_tramo(T, C.X, 0), C.Realce, 1e-9) << C.X;
		EXPECT_EQ(en_zona_de_realce(T, C.X, 0), C.Zona) << C.X;
	}
	TramoDeCalzada Agua;
	PuenteDeEje L;
	L.X = 500000;
	L.Longitud = 50000; // radius
	L.Sobreelevacion = 4000; // weight
	Agua.Lagos.push_back(L);
	// Distances count from the lake's centre at 500000: full weight up to the radius of 50000,
	// then a fade over the next 100000, so 600000 is halfway and gets 2000.
	for (const Caso& C : {Caso{500000, 4000, true}, Caso{549999, 4000, true}, Caso{550000, 4000, false}, Caso{600000, 2000, false},
	                      Caso{650000, 0, false}})
	{
		EXPECT_NEAR(realce_en_tramo(Agua, C.X, 0), C.Realce, 1e-9) << C.X;
		EXPECT_EQ(en_zona_de_realce(Agua, C.X, 0), C.Zona) << C.X;
	}
	EXPECT_EQ(realce_en_tramo(TramoDeCalzada{}, 10, 10), 0.0);
}

TEST(AyudasDelEjeTest, DirectionsAndNearestDistance)
{
	TramoDeCalzada T;
	T.DireccionInicial = {0, 1};
	T.DireccionFinal = {1, 0};
	// The two ends take the stored directions, and a point between takes the unit vector from its
	// previous to its next neighbour: for D[1], (0, 0) to (3000, 4000) gives (0.6, 0.8). The
	// repeated first point therefore does no harm.
	T.Puntos = {{0, 0}, {0, 0}, {3000, 4000}, {6000, 0}, {3000, 4000}};
	const std::vector<PuntoPlano> D = direcciones_de_tramo(T);
	ASSERT_EQ(D.size(), 5u);
	EXPECT_EQ(D[0], (PuntoPlano{0, 1}));
	EXPECT_NEAR(D[1].X, 0.6, 1e-12);
	EXPECT_NEAR(D[1].Y, 0.8, 1e-12);
	EXPECT_NEAR(D[2].X, 1.0, 1e-12);
	EXPECT_EQ(D[3], (PuntoPlano{0, 1})); // its neighbours coincide
	EXPECT_EQ(D[4], (PuntoPlano{1, 0}));
	T.Puntos.resize(1);
	EXPECT_EQ(direcciones_de_tramo(T), (std::vector<PuntoPlano>{{0, 1}}));

	TramoDeCalzada R;
	R.Puntos = {{0, 0}, {0, 0}, {12000, 0}};
	double S = -1, G = -1;
	// Only stations 5000 apart are tried, so the answer is the nearest station and its distance,
	// not the foot of the perpendicular: 7400 is 2400 from 5000 and 2600 from 10000.
	abscisa_mas_cercana(R, {7400, 300}, S, G);
	EXPECT_EQ(S, 5000.0);
	EXPECT_NEAR(G, std::hypot(2400.0, 300.0), 1e-9);
	abscisa_mas_cercana(R, {7500, 0}, S, G); // equally near 5 m and 10 m: the first
	EXPECT_EQ(S, 5000.0);
	// The section is 12000 long, but the last station on the 5000 step is 10000, and that is what
	// a point beyond the end gets.
	abscisa_mas_cercana(R, {20000, 0}, S, G);
	EXPECT_EQ(S, 10000.0);
	// Without points there is no station to measure, so the distance stays at the huge 1e18;
	// callers can compare it as "nothing near".
	abscisa_mas_cercana(TramoDeCalzada{}, {1, 1}, S, G);
	EXPECT_EQ(S, 0.0);
	EXPECT_EQ(G, 1e18);
}
