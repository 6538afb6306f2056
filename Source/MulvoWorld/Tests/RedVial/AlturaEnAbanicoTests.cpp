#include "RedVial/altura_en_abanico.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(AlturaEnAbanicoTest, PlaneOfTheFanTriangleInsideAndTheCentreOutside)
{
	// A square 20 m a side round its centre at 1 m; the +x corners at 2 m; base height 500 mm.
	AbanicoPavimentado A;
	A.AlturaBase = 500;
	A.AlturaDelCentro = 1000;
	A.CentroX = 10000;
	A.CentroY = 10000;
	A.Contorno = {{20000, 0, 2000}, {20000, 20000, 2000}, {0, 20000, 1000}, {0, 0, 1000}, {0, 0, 1000}}; // the last, repeated, has no area
	const AlturaEnAbanico H = altura_en_abanico(A);
	const struct
	{
		float X, Y, Cm;
	} Casos[] = {
	    {1000, 1000, 50},    // the centre: (1000 - 500) / 10
	    {2000, 1000, 150},   // on the +x edge: 2000 mm
	    {1500, 1000, 100},   // halfway to it
	    {500, 1000, 50},     // the -x half is level with the centre
	    {3000, 1000, 50},    // outside every triangle
	};
	for (const auto& C : Casos) EXPECT_NEAR(H(C.X, C.Y), C.Cm, 1e-4) << C.X << ", " << C.Y;
	// Along the sectors the +x slope goes on past the edge (3000 mm at twice the distance); inside,
	// nothing changes.
	AlturaEnAbanico S = altura_en_abanico(A);
	S.PorSectores = true;
	EXPECT_NEAR(S(3000, 1000), 250, 1e-4);
	EXPECT_NEAR(S(1500, 1000), 100, 1e-4);
	EXPECT_NEAR(S(-1000, 1000), 50, 1e-4);
}
