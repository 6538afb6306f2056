/*
 * Checks that sumar_dias moves a date by a signed number of days, both in its argument and in its
 * return value. A table fixes the results at month, year and leap-day borders. Long jumps are then
 * compared with the same distance walked one day at a time, in both directions, and the extreme
 * counts come last.
 */
#include "Calendario/fecha_civil.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(FechaCivilTest, AddingDays)
{
	struct Caso { FechaCivil Desde; int32_t Dias; FechaCivil Hasta; };
	// 1900 has no 29 February, being divisible by 100 but not by 400, while 2000 has one. 146097
	// is the length of 400 Gregorian years: 400 * 365 + 97 leap days.
	const Caso Casos[] = {
		{{28, 2, 1999}, 1, {1, 3, 1999}},
		{{28, 2, 2000}, 1, {29, 2, 2000}},
		{{28, 2, 1900}, 1, {1, 3, 1900}},
		{{31, 12, 1996}, 1, {1, 1, 1997}},
		{{27, 7, 1996}, 158, {1, 1, 1997}},
		{{29, 2, 1996}, 366, {1, 3, 1997}},
		{{5, 5, 1996}, 0, {5, 5, 1996}},
		{{5, 5, 1996}, -10, {25, 4, 1996}},
		{{1, 3, 1996}, -1, {29, 2, 1996}},
		{{1, 1, 1997}, -1, {31, 12, 1996}},
		{{27, 7, 1996}, -58, {30, 5, 1996}},
		{{1, 1, 2396}, -146097, {1, 1, 1996}},
		{{1, 1, 1996}, 146097, {1, 1, 2396}},
	};
	for (const Caso& C : Casos)
	{
		FechaCivil F = C.Desde;
		EXPECT_EQ(sumar_dias(F, C.Dias), C.Hasta) << C.Desde.Dia << "/" << C.Desde.Mes << "/" << C.Desde.Anio << " + " << C.Dias;
		EXPECT_EQ(F, C.Hasta); // in place too
	}
}

TEST(FechaCivilTest, LongJumpsGiveWhatSingleDaysGive)
{
	const FechaCivil Inicios[] = {{1, 1, 1996}, {29, 2, 1996}, {31, 1, 1997}, {28, 2, 1999}, {30, 12, 2099}, {15, 8, 1996}};
	for (const FechaCivil& Inicio : Inicios)
	{
		FechaCivil Paso = Inicio;
		for (int32_t N = 1; N <= 3000; ++N)
		{
			sumar_dias(Paso, 1);
			FechaCivil Salto = Inicio;
			ASSERT_EQ(sumar_dias(Salto, N), Paso) << Inicio.Dia << "/" << Inicio.Mes << "/" << Inicio.Anio << " + " << N;
			FechaCivil Vuelta = Paso;
			ASSERT_EQ(sumar_dias(Vuelta, -N), Inicio) << Inicio.Dia << "/" << Inicio.Mes << "/" << Inicio.Anio << " + " << N << " - " << N;
		}
		FechaCivil Atras = Inicio;
		for (int32_t N = 1; N <= 3000; ++N)
		{
			sumar_dias(Atras, -1);
			FechaCivil Salto = Inicio;
			ASSERT_EQ(sumar_dias(Salto, -N), Atras) << Inicio.Dia << "/" << Inicio.Mes << "/" << Inicio.Anio << " - " << N;
		}
	}
	FechaCivil Lejos{27, 7, 1996};
	sumar_dias(Lejos, INT32_MAX); // a few hundred steps, not two billion
	EXPECT_GT(Lejos.Anio, 5000000);
	FechaCivil Antiguo{27, 7, 1996};
	// INT32_MIN has no positive counterpart in 32 bits, so this count cannot simply be negated.
	sumar_dias(Antiguo, INT32_MIN);
	EXPECT_LT(Antiguo.Anio, -5000000);
}
