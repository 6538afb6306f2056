#include "Terreno/tiempo_del_dia.h"

#include "Geo/azar_de_tres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace mulvo::escena;

TEST(TiempoDelDiaTest, RulesHoldForEveryDay)
{
	std::set<int32_t> Situaciones;
	for (uint64_t Semilla : {1ull, 0x5eedull, 0xfedcba9876543210ull})
		for (int32_t Dia = 0; Dia < 2 * 365; ++Dia)
		{
			const int32_t C = (Dia + 208) % 365;
			const TiempoDelDia T = tiempo_base_del_dia(Semilla, Dia, C);
			Situaciones.insert(T.situacion);
			EXPECT_LE(T.minima, T.maxima - 20);
			EXPECT_EQ(T.nieve, 0);
			const bool Humedo = T.situacion >= 2 && T.situacion <= 4;
			if (Humedo)
			{
				EXPECT_GE(T.precipitacion, 1);
				EXPECT_LE(T.precipitacion, 90);
			}
			else EXPECT_EQ(T.precipitacion, 0);
			// A wet day is snow exactly when its high is 2.9 degrees or less.
			if (Humedo) { EXPECT_EQ(T.situacion == 4, T.maxima <= 29) << Dia; }
			if (T.situacion == 5) { EXPECT_TRUE(C < 60 || C >= 300) << C; }
			if (T.situacion == 3) { EXPECT_GE(T.viento, 55); }
			else { EXPECT_LT(T.viento, 25); }
			EXPECT_EQ(T, tiempo_base_del_dia(Semilla, Dia, C)); // the same day is the same weather
		}
	EXPECT_EQ(Situaciones.size(), 6u); // two years of three seeds see every kind of weather
}

TEST(TiempoDelDiaTest, SnowLyingIsTheReplayOfTheLastThreeWeeks)
{
	int32_t ConNieve = 0;
	for (int32_t Dia = 0; Dia < 3 * 365; ++Dia)
	{
		const int32_t C = (Dia + 208) % 365;
		int32_t Nieve = 0;
		for (int32_t M = Dia - 20; M <= Dia; ++M)
		{
			const TiempoDelDia B = tiempo_base_del_dia(42, M, ((C + M - Dia) % 365 + 365) % 365);
			if (B.situacion == 4) Nieve += B.precipitacion;
			Nieve = std::max(Nieve - std::max((B.maxima - 20) / 10, 0), 0);
		}
		TiempoDelDia Esperado = tiempo_base_del_dia(42, Dia, C);
		Esperado.nieve = Nieve;
		ASSERT_EQ(tiempo_del_dia(42, Dia, C), Esperado) << Dia;
		ConNieve += Nieve > 0;
	}
	EXPECT_GT(ConNieve, 0);
	// The first days of all still have three weeks before them, and day of the year 0 wraps to 364.
	EXPECT_EQ(tiempo_del_dia(42, INT32_MIN, 0).situacion, tiempo_base_del_dia(42, INT32_MIN, 0).situacion);
}

TEST(AzarDeTresTest, DrawsInTheUnitInterval)
{
	double Menor = 1.0, Mayor = 0.0;
	for (uint64_t K = 0; K < 20000; ++K)
	{
		const double R = azar_de_tres(K * 7919u, K, K ^ 0x55u);
		Menor = std::min(Menor, R);
		Mayor = std::max(Mayor, R);
		ASSERT_LT(R, 1.0);
		ASSERT_GE(R, 0.0);
	}
	EXPECT_LT(Menor, 0.001);
	EXPECT_GT(Mayor, 0.999);
	static_assert(azar_de_tres(1, 2, 3) == azar_de_tres(1, 2, 3));
	EXPECT_NE(azar_de_tres(1, 2, 3), azar_de_tres(1, 3, 2));
}
