/*
 * Checks the polygons of a painted direction arrow: a shaft, a head when straight on is allowed,
 * and a stroke with its own head for each branch. The expected corners are written out for a start
 * point, a direction and a length, so the tests also fix the order of polygons and corners.
 */
#include "RedVial/flecha_de_direccion.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(FlechaDeDireccionTest, StraightArrowShaftAndHead)
{
	std::vector<std::vector<PuntoPlano>> P;
	flecha_de_direccion(P, {100, 50}, {0, 1}, 1, 500);
	ASSERT_EQ(P.size(), 2u);
	// The left of (0, 1) is (-1, 0).
	const std::vector<PuntoPlano> Asta = {{110, 50}, {90, 50}, {90, 430}, {110, 430}};
	const std::vector<PuntoPlano> Punta = {{135, 430}, {100, 550}, {65, 430}};
	ASSERT_EQ(P[0].size(), 4u);
	ASSERT_EQ(P[1].size(), 3u);
	for (size_t I = 0; I < 4; ++I)
	{
		EXPECT_NEAR(P[0][I].X, Asta[I].X, 1e-9);
		EXPECT_NEAR(P[0][I].Y, Asta[I].Y, 1e-9);
	}
	for (size_t I = 0; I < 3; ++I)
	{
		EXPECT_NEAR(P[1][I].X, Punta[I].X, 1e-9);
		EXPECT_NEAR(P[1][I].Y, Punta[I].Y, 1e-9);
	}
	// P still holds two polygons here, so an empty result shows that the list is cleared first.
	flecha_de_direccion(P, {0, 0}, {1, 0}, 0, 500);
	EXPECT_TRUE(P.empty());
}

TEST(FlechaDeDireccionTest, BranchedArrows)
{
	struct Caso
	{
		uint8_t Marcas;
		size_t Poligonos;
		double Asta;   // shaft length / L
		double Rama;   // where the first branch leaves / L; 0 none
		double Lado;   // +1 left, -1 right
	};
	const double L = 1000.0;
	// Bit 1 is straight on, 2 right and 4 left. Each bit adds polygons to the shaft: a head for
	// straight on, a stroke and a head for a branch, so 7 gives 1 + 1 + 2 + 2 = 6. Without
	// straight on the shaft is shorter, 0.55 instead of 0.76.
	const Caso Casos[] = {
		{2, 3, 0.55, 0.55 - 0.02, -1}, {5, 4, 0.76, 0.3, 1}, {4, 3, 0.55, 0.53, 1}, {7, 6, 0.76, 0.3, 1}, {1, 2, 0.76, 0, 0},
	};
	for (const Caso& C : Casos)
	{
		std::vector<std::vector<PuntoPlano>> P;
		// Along +x: the left normal is +y.
		flecha_de_direccion(P, {0, 0}, {1, 0}, C.Marcas, L);
		ASSERT_EQ(P.size(), C.Poligonos) << int(C.Marcas);
		EXPECT_NEAR(P[0][2].X, C.Asta * L, 1e-9) << int(C.Marcas);
		if (C.Rama == 0) continue;
		// The straight head, when present, is polygon 1 and moves the first branch to 2.
		const size_t Trazo = (C.Marcas & 1) ? 2 : 1;
		// Half the stroke's width, 20, projected on the axis for a branch at 45 degrees.
		const double E2 = 20.0 * 0.7071067811865476;
		EXPECT_NEAR(P[Trazo][3].X, C.Rama * L - E2, 1e-9) << int(C.Marcas);
		// The branch head points out to its side.
		EXPECT_NEAR(P[Trazo + 1][1].Y, C.Lado * (70.0 + 90.0), 1e-9) << int(C.Marcas);
	}
}
