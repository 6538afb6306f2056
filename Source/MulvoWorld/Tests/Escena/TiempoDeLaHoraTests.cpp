/*
 * Checks how a day's weather record becomes the sky at one hour, how temperature runs through that
 * day, and how a course day finds its date and weather. The tables feed hand-made records to the
 * hourly conversion; the last test reaches the same conversion from a course's seed and start
 * date.
 */
#include "Escena/tiempo_de_la_hora.h"

#include "Terreno/tiempo_del_dia.h"
#include "Calendario/fecha_civil.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	TiempoDelDia dia(int32_t Situacion, int32_t Precipitacion = 0, int32_t Nieve = 0, int32_t Minima = 20, int32_t Maxima = 170)
	{
		TiempoDelDia W;
		W.situacion = Situacion;
		W.precipitacion = Precipitacion;
		W.nieve = Nieve;
		W.minima = Minima;
		W.maxima = Maxima;
		return W;
	}
}

TEST(TiempoDeLaHoraTest, CloudsVisibilityAndWaterByKind)
{
	// Water is 250 per unit of precipitation and snow 2500 per unit: 7 gives 17500, while 30 would
	// give 75000 and is held at 60000.
	struct Caso { TiempoDelDia W; double Hora; TiempoDelCielo T; };
	// Humedad, Nieve, Agua, Nubes, Visibilidad; the temperature is checked apart.
	const Caso Casos[] = {
		{dia(0), 12.0, {0, 0, 0, 120, 40000, 0}},
		{dia(1), 12.0, {0, 0, 0, 600, 40000, 0}},
		{dia(2, 8), 12.0, {900, 0, 2000, 950, 40000, 0}},
		{dia(3, 60), 12.0, {900, 0, 12000, 1000, 40000, 0}}, // 60 mm would be 15,000: held at 12,000
		{dia(4, 12, 7), 12.0, {0, 17500, 0, 950, 40000, 0}},
		{dia(4, 12, 30), 12.0, {0, 60000, 0, 950, 40000, 0}},
		{dia(5), 10.0 + 59.0 / 60.0, {0, 0, 0, 800, 350, 0}},
		{dia(5), 11.0, {0, 0, 0, 800, 4000, 0}},
		{dia(9), 12.0, {0, 0, 0, 150, 40000, 0}},
	};
	for (const Caso& C : Casos)
	{
		TiempoDelCielo T = tiempo_de_la_hora(C.W, C.Hora);
		T.Temperatura = 0;
		EXPECT_EQ(T, C.T) << C.W.situacion << " " << C.Hora;
	}
}

TEST(TiempoDeLaHoraTest, TemperatureOverTheDay)
{
	const TiempoDelDia W = dia(0, 0, 0, -15, 135);
	struct Caso { double Hora; int32_t Temperatura; };
	// Lowest until 7:00, a straight rise to the highest at 16:00, then a straight fall to 31:00,
	// which is 7:00 the next day. At 23:00, 7 of those 15 hours have gone: 135 - 70 = 65.
	const Caso Casos[] = {{0.0, -15}, {6.9, -15}, {7.0, -15}, {11.5, 60}, {16.0, 135}, {23.0, -15 + 80}, {31.0, -15}, {24.0, -15 + 150 * 7 / 15}};
	for (const Caso& C : Casos) EXPECT_EQ(tiempo_de_la_hora(W, C.Hora).Temperatura, C.Temperatura) << C.Hora;
}

TEST(TiempoDeLaHoraTest, DayOfTheYearAndTodaysDate)
{
	struct Caso { FechaCivil F; int32_t Dia; };
	const Caso Casos[] = {{{1, 1, 1997}, 1}, {{29, 2, 1996}, 60}, {{1, 3, 1997}, 61}, {{31, 12, 1996}, 366}, {{5, 13, 1996}, 1}, {{5, 0, 1996}, 1}};
	for (const Caso& C : Casos) EXPECT_EQ(dia_del_ano(C.F), C.Dia) << C.F.Mes;

	Curso C;
	C.MesInicial = 7;
	C.DiaInicial = 27;
	EXPECT_EQ(fecha_de_hoy(C, 0), (FechaCivil{27, 7, 1996}));
	EXPECT_EQ(fecha_de_hoy(C, 158), (FechaCivil{1, 1, 1997}));

	// The course's weather is the day's weather of its seed on that day of the year.
	C.Semilla = 77;
	for (int32_t D = 0; D < 400; D += 37)
	{
		// The day of the year counts from 1 and the weather from 0, hence the - 1 below; the steps
		// run to day 370, past the new year.
		const int32_t DiaDelAno = dia_del_ano(fecha_de_hoy(C, D));
		EXPECT_EQ(tiempo_del_curso_a_la_hora(C, D, 9.0), tiempo_de_la_hora(tiempo_del_dia(77, D, DiaDelAno - 1), 9.0)) << D;
	}
}
