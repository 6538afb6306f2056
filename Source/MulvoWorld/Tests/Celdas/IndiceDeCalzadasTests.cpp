/*
 * Checks a grid that files road pieces and junction platforms by cell and answers what the ground
 * is at a point. Some tests let indice_de_calzadas cut axes into pieces and file them; others fill
 * Piezas or Explanadas by hand and then call Registrar, which puts the entry into the cells that
 * Consultar looks in. The filed box and index must match the entry pushed just before. Lengths are
 * in millimetres, and positions are relative to the scene origin.
 */
#include "Celdas/indice_de_calzadas.h"
#include "RedVial/ayudas_del_eje.h"

#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/altura_del_suelo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// Runs from the origin along x, climbing 2 m over its length, with a half width of 4 m. A
	// length of 0 leaves both ends at x = 0 for the caller to move.
	EjeVia eje_comarcal(int64_t Largo)
	{
		EjeVia E;
		E.X1 = Largo;
		E.SemiAncho = 4000;
		E.Z1 = 2000;
		E.Clase = 2;
		E.Clave = 77;
		return E;
	}

	// One straight piece along x at height H, half width 5 m, filed by hand.
	RejillaDeTramos rejilla_de_una_pieza(double Alcance, double H, bool Cerca)
	{
		RejillaDeTramos R;
		R.Alcance = Alcance;
		// Both ends have height H, so a query's result does not depend on where along x it falls.
		R.Piezas.push_back({0.0, 0.0, 100000.0, 0.0, H, H, 5000.0, uint8_t(Cerca)});
		// The box is the axis widened by the half width on each side; 1 files a piece (0 would be
		// a platform) and the last 0 is its index in Piezas.
		R.Registrar(0.0, -5000.0, 100000.0, 5000.0, 1, 0);
		return R;
	}
}

TEST(IndiceDeCalzadasTest, NothingGivenNothingFiled)
{
	RejillaDeTramos R;
	indice_de_calzadas(R, {}, 3750.0, {});
	EXPECT_TRUE(R.Piezas.empty());
	EXPECT_TRUE(R.Explanadas.empty());
	EXPECT_TRUE(R.Celdas.empty());
	// The reach is set even with nothing to file: 3,750 plus a fixed 1,500.
	EXPECT_EQ(R.Alcance, 5250.0);
}

TEST(IndiceDeCalzadasTest, CarriagewayCutIntoPiecesOfAtMost25m)
{
	struct Caso { int64_t Largo; size_t Piezas; };
	// The count is rounded up: 100 m gives exactly 4 pieces of 25 m, while 101 m needs a fifth.
	for (const Caso C : {Caso{100000, 4}, Caso{101000, 5}})
	{
		RejillaDeTramos R;
		indice_de_calzadas(R, {eje_comarcal(C.Largo)}, 0.0, {});
		ASSERT_EQ(R.Piezas.size(), C.Piezas) << C.Largo;
		// The pieces run end to end and climb with the axis's grade.
		EXPECT_DOUBLE_EQ(R.Piezas.front().X0, 0.0);
		EXPECT_DOUBLE_EQ(R.Piezas.back().X1, double(C.Largo));
		EXPECT_DOUBLE_EQ(R.Piezas.front().Z0, 0.0);
		EXPECT_NEAR(R.Piezas.back().Z1, 2000.0, 1e-9);
		// Each piece must start where the one before ends, or the road would show a gap at the
		// joint.
		for (size_t I = 1; I < R.Piezas.size(); ++I) EXPECT_DOUBLE_EQ(R.Piezas[I].X0, R.Piezas[I - 1].X1);
		EXPECT_EQ(R.Piezas[1].MedioAncho, 4000.0);
		EXPECT_EQ(R.Piezas[1].Cerca, 0);
	}
}

// The two raises lie 1 km apart, so each case measures one of them alone. The bridge's raise is
// full 10 m from its centre, half of 4,000 at 60 m and gone at 110 m.
TEST(IndiceDeCalzadasTest, RaisesAtLevelSeparationsAndOverWater)
{
	TramoDeCalzada T;
	T.Inicio.DistintoNivel = true;
	T.Inicio.PuntoDeCruce = {0.0, 0.0};
	T.Inicio.Galibo = 2000.0;
	PuenteDeEje Puente;
	Puente.X = 1000000.0;
	Puente.Longitud = 10000.0;
	Puente.Sobreelevacion = 4000.0;
	T.Lagos.push_back(Puente);
	struct Caso { double X, Realce; };
	const Caso Casos[] = {
		{100000.0, 2000.0}, {150000.0, 2000.0}, {240000.0, 1000.0}, {330000.0, 0.0}, // separation: full, smooth, none
		{1000000.0 - 10000.0, 4000.0}, {1000000.0 - 60000.0, 2000.0}, {1000000.0 - 110000.0, 0.0}, // bridge: 100 m fade
	};
	for (const Caso& C : Casos) EXPECT_NEAR(realce_en_tramo(T, C.X, 0.0), C.Realce, 1e-9) << C.X;
	// The crossing point and clearance stay set; the flag alone must switch the raise off.
	T.Inicio.DistintoNivel = false;
	EXPECT_EQ(realce_en_tramo(T, 100000.0, 0.0), 0.0);
}

// With 5,000 + 50,250 on each side, x runs from -55,250 to 65,250 and y from -55,250 to 55,250. In
// cells of 64,000 that is columns -1, 0 and 1 but only rows -1 and 0.
TEST(IndiceDeCalzadasTest, PieceFiledInEveryCellWithinItsReach)
{
	// Reach 3,750: 5,000 of half width, then 45,000 + 3,750 + 1,500 around the box.
	RejillaDeTramos R;
	indice_de_calzadas(R, {}, 3750.0, {{0.0, 0.0, 10000.0, 0.0, 0.0, 0.0, 5000.0, 1}});
	ASSERT_EQ(R.Piezas.size(), 1u);
	EXPECT_EQ(R.Piezas[0].Cerca, 0); // the caller's pieces never stay clear of the ground
	std::vector<int64_t> Claves;
	for (const auto& [Clave, Entradas] : R.Celdas)
	{
		Claves.push_back(Clave);
		ASSERT_EQ(Entradas.size(), 1u);
		EXPECT_EQ(Entradas[0].Tipo, 1);
	}
	std::vector<int64_t> Esperadas;
	// The extra 1 mm puts the probe point inside the cell instead of on its border.
	for (int64_t X : {-1, 0, 1})
		for (int64_t Y : {-1, 0}) Esperadas.push_back(clave_de_celda_de_calzadas(X * 64000.0 + 1, Y * 64000.0 + 1));
	// Only the expected keys are sorted, so the comparison also requires Celdas to be walked in
	// ascending key order.
	std::sort(Esperadas.begin(), Esperadas.end());
	EXPECT_EQ(Claves, Esperadas);
}

TEST(IndiceDeCalzadasTest, RoadEasesOntoJunctionPlatform)
{
	// The outline is left empty: centre, radius 20 m and height 1 m are enough for the easing,
	// which ends 60 m beyond the radius.
	const std::vector<ExplanadaDeCruce> E = {{{}, 0.0, 0.0, 20000.0, 1000.0}};
	EXPECT_DOUBLE_EQ(cota_con_explanadas(E, 50000.0, 0.0, 3000.0), 2000.0); // 30 m out: halfway
	EXPECT_DOUBLE_EQ(cota_con_explanadas(E, 10000.0, 0.0, 3000.0), 1000.0);
	EXPECT_DOUBLE_EQ(cota_con_explanadas(E, 80000.0, 0.0, 3000.0), 3000.0);
}

TEST(IndiceDeCalzadasTest, GroundQueryNearAPiece)
{
	struct Caso
	{
		const char* Que;
		double Alcance;
		bool Cerca;
		double Y, Z; // the query point's offset across the piece and its natural height
		double Altura;
		// 0 natural, 1 carriageway, 2 cutting, 3 embankment, 4 bridge, 5 tunnel.
		uint8_t Terreno;
	};
	const double H = 50000.0;
	// The piece's edge is at 5,000. One metre out a cutting may rise 1 m and an embankment drop
	// two thirds of a metre; at 51,000 the point is 46 m from the edge, past the 45 m of slopes.
	// Over 30 m of height difference the ground stays natural, as bridge or tunnel. With Cerca
	// set, ground is only ever lowered, to 1,500 under the piece.
	const Caso Casos[] = {
		{"on the edge", 0.0, false, 5000.0, H, H, 1},
		{"cutting 1 m out", 0.0, false, 6000.0, H + 5000.0, H + 1000.0, 2},
		{"embankment 1 m out", 0.0, false, 6000.0, H - 5000.0, H - 1000.0 * 2.0 / 3.0, 3},
		{"small step kept natural", 0.0, false, 6000.0, H + 200.0, H + 200.0, 0},
		{"beyond the slopes", 0.0, false, 51000.0, H + 20000.0, H + 20000.0, 0},
		{"tunnel", 0.0, false, 0.0, H + 31000.0, H + 31000.0, 5},
		{"bridge", 0.0, false, 0.0, H - 31000.0, H - 31000.0, 4},
		{"29 m below is still road", 0.0, false, 0.0, H - 29000.0, H, 1},
		{"cut below a raised piece", 1000.0, true, 5500.0, H - 1000.0, H - 1500.0, 2},
		{"already clear below", 1000.0, true, 5500.0, H - 2000.0, H - 2000.0, 0},
		{"empty cell", 0.0, false, 500000.0, 1234.0, 1234.0, 0},
	};
	for (const Caso& C : Casos)
	{
		const RejillaDeTramos R = rejilla_de_una_pieza(C.Alcance, H, C.Cerca);
		const ResultadoDeSuelo S = R.Consultar(50000.0, C.Y, C.Z);
		EXPECT_NEAR(S.Altura, C.Altura, 1e-6) << C.Que;
		EXPECT_EQ(uint8_t(S.Terreno), C.Terreno) << C.Que;
	}
}

TEST(IndiceDeCalzadasTest, PlatformHeldInsideItsOutline)
{
	RejillaDeTramos R;
	R.Alcance = 0.0;
	// The radius of 14,142 reaches the corners of the 20 m square, so it covers ground outside the
	// sides.
	R.Explanadas.push_back({{{-10000.0, -10000.0}, {10000.0, -10000.0}, {10000.0, 10000.0}, {-10000.0, 10000.0}}, 0.0, 0.0, 14142.0, 700.0});
	R.Registrar(-10000.0, -10000.0, 10000.0, 10000.0, 0, 0);
	EXPECT_EQ(R.Consultar(0.0, 0.0, 0.0).Terreno, TerrenoDeVia::Calzada);
	EXPECT_EQ(R.Consultar(0.0, 0.0, 0.0).Altura, 700.0);
	EXPECT_EQ(R.Consultar(9000.0, -9000.0, 700.0).Terreno, TerrenoDeVia::Calzada);
	// Beyond the outline the slopes take over.
	EXPECT_EQ(R.Consultar(13000.0, 0.0, 6000.0).Terreno, TerrenoDeVia::Desmonte);
}

TEST(IndiceDeCalzadasTest, JunctionOfThreeRoadsGetsALevelPlatform)
{
	std::vector<EjeVia> Ejes(3, eje_comarcal(0));
	Ejes[0].X1 = 300000;
	Ejes[1].X1 = -300000;
	Ejes[2].Y1 = 300000;
	for (EjeVia& E : Ejes)
	{
		E.Z0 = 5000; // the junction end
		E.Z1 = 20000;
		// Adds the axis's position in the vector, giving the keys 77, 78 and 79 so that no two
		// roads share one.
		E.Clave += uint64_t(&E - Ejes.data());
	}
	RejillaDeTramos R;
	indice_de_calzadas(R, Ejes, 0.0, {});
	ASSERT_EQ(R.Explanadas.size(), 1u);
	EXPECT_EQ(R.Explanadas[0].Cota, 5000.0);
	EXPECT_GT(R.Explanadas[0].Radio, 4000.0);
	EXPECT_EQ(R.Consultar(0.0, 0.0, 0.0).Altura, 5000.0);
	// Pieces leave the platform at its height and climb to their far ends.
	double Lejos = 0.0;
	// Either end of a piece may be the higher one, so both are compared.
	for (const PiezaDeCalzada& P : R.Piezas) Lejos = std::max(Lejos, std::max(P.Z0, P.Z1));
	EXPECT_NEAR(Lejos, 20000.0, 1e-6);
}

TEST(IndiceDeCalzadasTest, GroundHeightNearRoadsFromTheOrigin)
{
	const mulvo::GlobalCoord O{650000000, 670000000, 20000};
	RejillaDeTramos Vacia;
	// The procedural height takes absolute coordinates, so the origin is added to x and y and its
	// height taken off the result.
	const double Natural = altura_procedural(652000000, 672000000) - 20000.0;
	EXPECT_DOUBLE_EQ(altura_con_calzadas(O, Vacia, 2000000.0, 2000000.0), Natural);
	// A level piece at the natural height under the point gives its own height.
	RejillaDeTramos R;
	indice_de_calzadas(R, {}, 0.0, {{1990000.0, 2000000.0, 2010000.0, 2000000.0, Natural + 500.0, Natural + 500.0, 3000.0, 0}});
	// The 500 mm step tells the road's height from the natural one; the point is 0.4 mm off the
	// axis, well within the half width.
	EXPECT_DOUBLE_EQ(altura_con_calzadas(O, R, 2000000.0, 2000000.4), Natural + 500.0);
}
