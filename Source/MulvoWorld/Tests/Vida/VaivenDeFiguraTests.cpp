/*
 * Compares the position at two moments with values worked out from the formula, then sweeps
 * figures, days and minutes, negatives included, for the box limits.
 */
#include "Vida/vaiven_de_figura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mulvo::escena;

TEST(VaivenDeFiguraTest, StaysInItsBoxAndFollowsTheFormula)
{
	// Figure 0 on day 0 at minute 0: radius 450 at angle 0, plus the drift 1080 sin 0, 630 cos 0.
	const VaivenDeFigura A = vaiven_de_figura(0, 0, 0.0);
	EXPECT_NEAR(A.X, 450.0, 1e-9);
	EXPECT_NEAR(A.Y, 630.0, 1e-9);
	const VaivenDeFigura B = vaiven_de_figura(9, 2, 600.0);
	// Minute 600 gives T = 10; X comes to about -896 and Y to 307, so neither clamp acts here.
	const double T = 10.0, Angulo = 2.39996 * 9 - 0.3 * T, R = 120 + 25 * 2;
	EXPECT_NEAR(B.X, std::clamp(R * std::cos(Angulo) + 1080 * std::sin(1.4 + 0.35 * T), -1800.0, 1800.0), 1e-9);
	EXPECT_NEAR(B.Y, std::clamp(R * std::sin(Angulo) + 630 * std::cos(0.27 * T + 2.6), -1050.0, 1050.0), 1e-9);

	bool TocaElBorde = false;
	for (int32_t F = -3; F < 40; ++F)
		for (int32_t Dia = -5; Dia < 400; Dia += 7)
			for (double Minuto = 0; Minuto < 1440; Minuto += 37)
			{
				const VaivenDeFigura V = vaiven_de_figura(F, Dia, Minuto);
				ASSERT_LE(std::abs(V.X), 1800.0);
				ASSERT_LE(std::abs(V.Y), 1050.0);
				// Exact equality works because clamping returns the bound itself; without a hit
				// the sweep would not exercise the limit.
				TocaElBorde = TocaElBorde || std::abs(V.Y) == 1050.0;
			}
	EXPECT_TRUE(TocaElBorde);
	// std::clamp alone would pass NaN through, as its comparisons are false.
	const VaivenDeFigura N = vaiven_de_figura(1, 3, std::numeric_limits<double>::quiet_NaN());
	EXPECT_EQ(N.X, 0.0);
	EXPECT_EQ(N.Y, 0.0);
}
