#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/altura_del_suelo.h"
#include "Urbanismo/sitio_junto_al_eje.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// A global point on dry land and one at sea, found along a row near the start coast.
	std::pair<int64_t, int64_t> punto_donde(bool Seco)
	{
		for (int64_t I = 0; I < 4000; ++I)
		{
			const int64_t X = 620000000 + I * 250000, Y = 650000000;
			if ((altura_procedural(X, Y) > 0.0) == Seco) return {X, Y};
		}
		return {0, 0};
	}
}

TEST(SitioJuntoAlEjeTest, OffsetToTheSideAndUsableOnlyOnDryLandOutOfCirclesAndShortOfTheEnd)
{
	TramoDeCalzada T;
	T.Puntos = {{0, 0}, {100000, 0}};
	const auto [XS, YS] = punto_donde(true);
	const auto [XM, YM] = punto_donde(false);
	ASSERT_TRUE(XS != 0 && XM != 0);
	const std::vector<CirculoDeExclusion> Circulos{{40000, 3000, 2000}};
	const EjeConExclusiones Eje{&T, 100000, double(XS), double(YS) - 3000.0, &Circulos};

	// Left (+1) is +y for an axis along +x, right (-1) is -y.
	const SitioJuntoAlEje Izquierda = sitio_junto_al_eje(Eje, 3000, 1, 10000);
	EXPECT_DOUBLE_EQ(Izquierda.X, 10000);
	EXPECT_DOUBLE_EQ(Izquierda.Y, 3000);
	EXPECT_DOUBLE_EQ(Izquierda.DX, 1);
	EXPECT_TRUE(Izquierda.Util);
	EXPECT_DOUBLE_EQ(sitio_junto_al_eje(Eje, 3000, -1, 10000).Y, -3000);

	EXPECT_TRUE(sitio_junto_al_eje(Eje, 3000, 1, 80000).Util);   // exactly 20 m short of the end
	EXPECT_FALSE(sitio_junto_al_eje(Eje, 3000, 1, 80001).Util);
	EXPECT_FALSE(sitio_junto_al_eje(Eje, 3000, 1, 40000).Util);  // in the circle
	EXPECT_TRUE(sitio_junto_al_eje(Eje, 3000, -1, 40000).Util);  // the other side is clear of it

	const EjeConExclusiones EnElMar{&T, 100000, double(XM), double(YM) - 3000.0, nullptr};
	EXPECT_FALSE(sitio_junto_al_eje(EnElMar, 3000, 1, 10000).Util);
	EXPECT_FALSE(sitio_junto_al_eje(EjeConExclusiones{}, 3000, 1, 10000).Util);
}
