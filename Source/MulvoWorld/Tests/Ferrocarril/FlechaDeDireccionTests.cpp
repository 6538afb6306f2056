#include "Ferrocarril/flecha_de_direccion.h"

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
	flecha_de_direccion(P, {0, 0}, {1, 0}, 0, 500);
	EXPECT_TRUE(P.empty());
}
