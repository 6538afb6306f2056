// How lit the street lamps are by the hour, and which lamps of a town take the lights.
#include "Urbanismo/alumbrado.h"

#include <gtest/gtest.h>

#include <limits>

using namespace mulvo::escena;

TEST(AlumbradoTest, NightFactorByTheHour)
{
	struct Caso { double Hora, Factor; };
	for (const Caso& C : {Caso{12, 0}, Caso{19.49, 0}, Caso{8, 0}, Caso{21, 1}, Caso{23.9, 1}, Caso{0, 1}, Caso{3, 1}, Caso{6.49, 1},
	                      Caso{6.5, 1}, Caso{7.25, 0.5}, Caso{20.25, 0.5}, Caso{-1, 1}, Caso{25, 1}, Caso{-12, 0}, Caso{48 + 20.25, 0.5}})
		EXPECT_NEAR(factor_de_alumbrado(C.Hora), C.Factor, 1e-9) << C.Hora;
	EXPECT_EQ(factor_de_alumbrado(std::numeric_limits<double>::quiet_NaN()), 0.0);
	EXPECT_EQ(factor_de_alumbrado(std::numeric_limits<double>::infinity()), 0.0);
}

TEST(AlumbradoTest, TheNearestLampsFirst)
{
	const std::vector<geo::Vector3f> Farolas{{500, 0, 0}, {100, 0, 0}, {-100, 0, 0}, {0, 300, 0}, {0, 0, 2000}};
	EXPECT_EQ(farolas_mas_cercanas(Farolas, {0, 0, 0}, 3), (std::vector<size_t>{1, 2, 3}));   // a tie keeps the list's order
	EXPECT_EQ(farolas_mas_cercanas(Farolas, {0, 0, 1900}, 1), (std::vector<size_t>{4}));
	EXPECT_EQ(farolas_mas_cercanas(Farolas, {0, 0, 0}, 9).size(), 5u);
	EXPECT_TRUE(farolas_mas_cercanas({}, {0, 0, 0}, 8).empty());
}
