/*
 * Checks the map view's geometry: zoom steps, the projection from world millimetres to sheet
 * pixels and back, clipping of segments, the nodes a sheet covers and the explored squares. The
 * view is built once from a centre, a step and a sheet size, and the other functions take it as
 * their input. The last test feeds centres that no integer cell can hold.
 */
#include "Carta/carta.h"

#include <gtest/gtest.h>

#include <limits>

using namespace mulvo::escena;

TEST(CartaTest, ZoomStepsAreClamped)
{
	struct Caso { int32_t Paso; double Metros; };
	// Steps outside 0 to 9 use the nearest end, so -3 gives 1 m a pixel and 12 gives 1000 m.
	const Caso Casos[] = {{-3, 1}, {0, 1}, {3, 12.5}, {4, 25}, {9, 1000}, {12, 1000}};
	for (const Caso& C : Casos) EXPECT_DOUBLE_EQ((EstadoCarta{0, 0, C.Paso}).MetrosPorPixel(), C.Metros);
}

TEST(CartaTest, ProjectionAndItsInverse)
{
	const VistaDeCarta V = vista_de_la_carta({0, 0, 4}, 1000, 600);
	// 25 m a pixel is 25,000 mm, and 1 / 25,000 is 0.00004.
	EXPECT_DOUBLE_EQ(V.PixelesPorMm, 0.00004);
	const PuntoCarta A = proyectar_en_carta(V, 25000, 0), B = proyectar_en_carta(V, 0, 25000);
	// North (-y) up and east (+x) to the right: 25 m east is a pixel right, 25 m south a pixel down.
	EXPECT_NEAR(A.X, 501, 1e-9);
	EXPECT_NEAR(A.Y, 300, 1e-9);
	EXPECT_NEAR(B.X, 500, 1e-9);
	EXPECT_NEAR(B.Y, 301, 1e-9);
	const VistaDeCarta W = vista_de_la_carta({123456789, -98765432, 7}, 1280, 720);
	const PuntoCarta P = proyectar_en_carta(W, 120000000, -90000000);
	const PuntoCarta Q = desproyectar_de_carta(W, P.X, P.Y);
	EXPECT_NEAR(Q.X, 120000000, 1e-3);
	EXPECT_NEAR(Q.Y, -90000000, 1e-3);
}

TEST(CartaTest, ClippingToTheSheet)
{
	const Recinto R{0, 0, 100, 100};
	PuntoCarta A{-50, 10}, B{-10, 90};
	EXPECT_FALSE(recortar_al_recinto(R, A, B)); // wholly left
	// Clipping rewrites both points in place, so each case sets them again.
	A = {-50, -50};
	B = {150, 150};
	ASSERT_TRUE(recortar_al_recinto(R, A, B)); // diagonal: cut at both borders
	EXPECT_DOUBLE_EQ(A.X, 0);
	EXPECT_DOUBLE_EQ(A.Y, 0);
	EXPECT_DOUBLE_EQ(B.X, 100);
	EXPECT_DOUBLE_EQ(B.Y, 100);
	A = {10, 20};
	B = {30, 40};
	ASSERT_TRUE(recortar_al_recinto(R, A, B)); // inside: unchanged
	EXPECT_DOUBLE_EQ(B.Y, 40);
	A = {-10, 200};
	B = {110, 200};
	EXPECT_FALSE(recortar_al_recinto(R, A, B)); // parallel and above
}

TEST(CartaTest, NodesUnderTheSheetAndExploredLand)
{
	const VistaDeCarta V = vista_de_la_carta({0, 0, 9}, 100, 100); // 100 km a side
	const auto N = nodos_de_la_carta(V, 100, 100);
	ASSERT_EQ(N.size(), 36u); // 50 km each way: -3..2 on each axis
	EXPECT_EQ(N.front(), std::make_pair(int64_t(-3), int64_t(-3)));
	// The second coordinate runs fastest.
	EXPECT_EQ(N[1], std::make_pair(int64_t(-3), int64_t(-2)));
	EXPECT_EQ(N.back(), std::make_pair(int64_t(2), int64_t(2)));
	const VistaDeCarta C = vista_de_la_carta({0, 0, 0}, 1000, 1000);
	// A null record of explored land hides nothing, while an empty one hides everything.
	EXPECT_TRUE(explorado_en_la_carta(static_cast<const Explorado*>(nullptr), C, {500, 500}));
	Explorado E;
	EXPECT_FALSE(explorado_en_la_carta(&E, C, {500, 500}));
	// The key holds the x cell in the upper 32 bits and the y cell in the lower, so x = -1 becomes
	// 0xFFFFFFFF there.
	E.Celdas.insert((uint64_t(uint32_t(-1)) << 32) | 0u); // the square just west of the centre
	EXPECT_TRUE(explorado_en_la_carta(&E, C, {499, 501}));   // 1 m west, 1 m south
	EXPECT_FALSE(explorado_en_la_carta(&E, C, {501, 501}));  // 1 m east
}

TEST(CartaTest, ASheetBeyondTheWorldCoversNoNode)
{
	VistaDeCarta V = vista_de_la_carta({std::numeric_limits<double>::quiet_NaN(), 0, 4}, 1000, 600);
	EXPECT_TRUE(nodos_de_la_carta(V, 1000, 600).empty());
	V = vista_de_la_carta({1e300, 0, 4}, 1000, 600);
	EXPECT_TRUE(nodos_de_la_carta(V, 1000, 600).empty());
	// Converting a NaN or an out-of-range double to an integer is undefined in C++, so these
	// inputs need fixed answers. Rounding goes down, not towards zero; otherwise -0.5 would share
	// cell 0 with 0.5.
	EXPECT_EQ(suelo_de_carta(std::numeric_limits<double>::quiet_NaN()), 0);
	EXPECT_EQ(suelo_de_carta(-1e300), INT64_MIN);
	EXPECT_EQ(suelo_de_carta(-0.5), -1);
}
