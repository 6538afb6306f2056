#include "Calendario/reloj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mulvo::escena;

TEST(RelojTest, AnyHourLandsWithinTheDay)
{
	struct Caso { double Entrada; double Hora; };
	const Caso Casos[] = {
		{24.0, 0.0}, {-0.5, 23.5}, {-1.0, 23.0}, {49.5, 1.5}, {6.5, 6.5}, {0.0, 0.0},
		{-1e-20, 0.0}, // would round up to 24 on its way back into the day
		{-48.0, 0.0}, {1e15 + 3.0, std::fmod(1e15 + 3.0, 24.0)},
		{std::numeric_limits<double>::quiet_NaN(), 0.0}, {std::numeric_limits<double>::infinity(), 0.0},
	};
	for (const Caso& C : Casos)
	{
		const double H = hora_del_dia(C.Entrada);
		EXPECT_DOUBLE_EQ(H, C.Hora) << C.Entrada;
		EXPECT_GE(H, 0.0);
		EXPECT_LT(H, 24.0);
	}
}

TEST(RelojTest, SpeedOfTheDay)
{
	struct Caso { double Variable; bool EnVuelo; int32_t Ritmo; double Velocidad; };
	const Caso Casos[] = {
		{60.0, false, 0, 60.0},
		{0.0, true, 1, 0.0},   // frozen even in a flight and in real time
		{-5.0, false, 0, 0.0},
		{std::numeric_limits<double>::quiet_NaN(), false, 0, 0.0},
		{std::numeric_limits<double>::infinity(), false, 0, 0.0},
		{60.0, true, 0, 1.0},
		{60.0, false, 1, 1.0},
		{60.0, false, 7, 1.0},
		{120.0, false, -1, 60.0},
		{120.0, false, 0, 120.0},
	};
	for (const Caso& C : Casos)
		EXPECT_DOUBLE_EQ(velocidad_del_dia(C.Variable, C.EnVuelo, C.Ritmo), C.Velocidad) << C.Variable << " " << C.Ritmo;
}

TEST(RelojTest, MidnightStartsANewDay)
{
	// 0.02 hours at 60 simulated seconds per second take 1.2 real seconds.
	const PasoDelReloj P = avanzar_hora(23.99, 1.2, 60.0);
	EXPECT_TRUE(P.NuevoDia);
	EXPECT_NEAR(P.Hora, 0.01, 1e-9);
	const PasoDelReloj Q = avanzar_hora(23.0, 1.0, 60.0);
	EXPECT_FALSE(Q.NuevoDia);
	EXPECT_NEAR(Q.Hora, 23.0 + 60.0 / 3600.0, 1e-12);
	const PasoDelReloj Congelado = avanzar_hora(12.5, 100.0, 0.0);
	EXPECT_FALSE(Congelado.NuevoDia);
	EXPECT_EQ(Congelado.Hora, 12.5);
}

TEST(RelojTest, YearOfADay)
{
	struct Caso { int32_t Dia; int32_t Ano; };
	const Caso Casos[] = {{0, 1996}, {157, 1996}, {158, 1997}, {522, 1997}, {523, 1998}, {1252, 1999}, {1253, 2000},
	                      {1618, 2000}, {1619, 2001}, {-208, 1996}, {-209, 1995}};
	for (const Caso& C : Casos) EXPECT_EQ(ano_de_la_partida(C.Dia), C.Ano) << C.Dia;
	// The same year as the real-number rule everywhere it has been written that way.
	for (int32_t D = -1000; D < 80000; ++D)
		ASSERT_EQ(ano_de_la_partida(D), int32_t(std::trunc((D + 208) / 365.25 + 1996))) << D;
	EXPECT_GT(ano_de_la_partida(INT32_MAX), 5000000);
}

TEST(RelojTest, GameMonthsAndTheirYears)
{
	struct Caso { int32_t Dia; int32_t Mes; int32_t Ano; };
	const Caso Casos[] = {{-5, 0, 1996}, {0, 0, 1996}, {30, 0, 1996}, {31, 1, 1996}, {182, 5, 1996}, {183, 6, 1997}, {365, 12, 1997},
	                      {INT32_MAX, int32_t(int64_t(INT32_MAX) * 12 / 365), 1996 + int32_t((int64_t(INT32_MAX) * 12 / 365 + 6) / 12)}};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(mes_de_la_partida(C.Dia), C.Mes) << C.Dia;
		EXPECT_EQ(ano_del_mes(mes_de_la_partida(C.Dia)), C.Ano) << C.Dia;
	}
}
