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

TEST(RelojTest, WeekdaysOfTheOneCalendar)
{
	// Day 0 is a Monday; days before it wrap back, so day -1 is a Sunday.
	struct Caso { int64_t Dia; int32_t Semana; bool FinDeSemana; };
	const Caso Casos[] = {{0, 0, false}, {4, 4, false}, {5, 5, true}, {6, 6, true}, {7, 0, false}, {-1, 6, true}, {-2, 5, true}, {-3, 4, false},
	                      {-7, 0, false}, {INT32_MAX, int32_t(int64_t(INT32_MAX) % 7), false}, {INT32_MIN, 5, true}};
	for (const Caso& C : Casos)
	{
		EXPECT_EQ(dia_de_la_semana(C.Dia), C.Semana) << C.Dia;
		if (C.Dia >= INT32_MIN && C.Dia <= INT32_MAX)
		{
			EXPECT_EQ(es_fin_de_semana(int32_t(C.Dia)), C.FinDeSemana) << C.Dia;
			EXPECT_EQ(es_dia_laborable(int32_t(C.Dia)), !C.FinDeSemana) << C.Dia;
		}
	}
}

TEST(RelojTest, DayOfTheYearFractionalYearsAndTheRulesOfTheirOwn)
{
	// Day 0, 27 July 1996, is day 208 of its year (from 0 on 1 January); every year has 365 days here.
	struct Dia { int64_t Dia; int32_t DelAno; };
	for (const Dia D : {Dia{0, 208}, {156, 364}, {157, 0}, {158, 1}, {-208, 0}, {-209, 364}, {522, 0}})
		EXPECT_EQ(dia_del_ano_de_la_partida(D.Dia), D.DelAno) << D.Dia;
	EXPECT_DOUBLE_EQ(ano_fraccionario_de_la_partida(0), 1996.0 + 208.0 / 365.25);
	EXPECT_DOUBLE_EQ(ano_fraccionario_de_la_partida(1253), 2000.0);
	for (int32_t D = -500; D < 40000; D += 37) ASSERT_EQ(int32_t(std::floor(ano_fraccionario_de_la_partida(D))), ano_de_la_partida(D)) << D;
	// The game day of a fractional year, to the nearest day: the first day of 1997 on the boards is day 157.
	EXPECT_EQ(dia_de_la_partida_en(1996.0 + 208.0 / 365.25), 0);
	EXPECT_EQ(primer_dia_del_ano(1996), -208);
	EXPECT_EQ(primer_dia_del_ano(1997), 157);
	EXPECT_EQ(primer_dia_del_ano(1998), 523); // 522.5 rounds away from zero
	EXPECT_EQ(primer_dia_del_ano(2000), 1253);
	// Years of 365 days for the farm prices: 1997 from day 157, 2000 from day 1252 (a day before the calendar's).
	struct Ano { int32_t Dia, Ano; };
	for (const Ano A : {Ano{0, 1996}, {156, 1996}, {157, 1997}, {1251, 1999}, {1252, 2000}, {-208, 1996}, {-209, 1995}})
		EXPECT_EQ(ano_de_365_dias(A.Dia), A.Ano) << A.Dia;
	// The season's day in a year of 365.25 days.
	EXPECT_DOUBLE_EQ(dia_del_ano_fraccionario(0), 208.0);
	EXPECT_DOUBLE_EQ(dia_del_ano_fraccionario(158), 0.75);
	EXPECT_DOUBLE_EQ(dia_del_ano_fraccionario(1253), 0.0);
}
