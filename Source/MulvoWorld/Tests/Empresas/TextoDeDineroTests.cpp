/*
 * Checks how amounts become text, with dots between thousands, pesetas up to 2001 and euros from
 * 2002, at the limits of the integer types too, whose lowest value has no positive counterpart and
 * would overflow if simply negated.
 */
#include "Calendario/texto_de_dinero.h"
#include "Empresas/texto_pts.h"
#include "Calendario/reloj.h"

#include <gtest/gtest.h>

#include <climits>

using namespace mulvo::escena;

TEST(TextoDeDineroTest, ThousandsTakeDotsAndTheExtremesDoNotOverflow)
{
	struct Caso { int64_t N; const char* Texto; };
	for (const Caso C : {Caso{0, "0"}, Caso{999, "999"}, Caso{1000, "1.000"}, Caso{-1500, "-1.500"}, Caso{1234567, "1.234.567"},
	                     Caso{INT64_MAX, "9.223.372.036.854.775.807"}, Caso{INT64_MIN, "-9.223.372.036.854.775.808"}})
		EXPECT_EQ(numero_con_puntos(C.N), C.Texto) << C.N;
	EXPECT_EQ(texto_pts(1500), FString("1.500 pts"));
	EXPECT_EQ(texto_pts(INT32_MIN), FString("-2.147.483.648 pts"));
}

TEST(TextoDeDineroTest, PesetasUntil2001ThenEuros)
{
	EXPECT_EQ(texto_de_dinero(2001, 1000), "1.000 pts");
	EXPECT_EQ(texto_de_dinero(2002, 1000), "6,01 \xE2\x82\xAC");
	EXPECT_EQ(texto_de_dinero(2002, 0), "0,00 \xE2\x82\xAC");
	// At the fixed rate of 166.386 pesetas to the euro, 1,663,860 is exactly 10,000 euros; the
	// 1000 above is about 6.0101, written 6,01.
	EXPECT_EQ(texto_de_dinero(2005, 1663860), "10.000,00 \xE2\x82\xAC");
	EXPECT_EQ(texto_de_dinero(2005, -1000), "-6,01 \xE2\x82\xAC");
	EXPECT_EQ(texto_de_dinero(2002, INT64_MIN).substr(0, 1), "-");
	// The year of the money is the year of the game day: it turns between day 157 and 158.
	EXPECT_EQ(texto_de_dinero(ano_de_la_partida(157), 1000), "1.000 pts");
	EXPECT_EQ(ano_de_la_partida(158), 1997);
}
