// The agro-industry's two yearly figures.
#include "Campo/cifras_de_la_industria.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CifrasDeLaIndustria, RangesAndTheCapOf1996)
{
	Curso C;
	for (uint64_t S = 0; S < 300; ++S)
	{
		C.Semilla = S * 0x9e37u;
		for (int32_t Anio : {1996, 1997, 2010})
		{
			CifrasDeIndustria F;
			cifras_de_la_industria(F, C, Anio);
			EXPECT_GE(F.Primera, 150);
			EXPECT_LE(F.Primera, 500);
			EXPECT_GE(F.Segunda, 300);
			EXPECT_LE(F.Segunda, Anio == 1996 ? 600 : 1200);
			// Checked one way only: a Segunda of 399 must come with Baja at 1, while from 400 up
			// the test accepts either value of the flag.
			if (F.Segunda < 400) { EXPECT_EQ(F.Baja, 1); }
		}
	}
}
