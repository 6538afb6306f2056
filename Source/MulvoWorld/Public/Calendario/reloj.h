#pragma once
// The game's calendar: the hour of the day, how fast it runs, and the month
// and year of a day counter. Pure rules; the game mode holds the clock.
#include <cstdint>

namespace mulvo::escena
{
	// Any hour brought into [0, 24): -1 is 23, 49.5 is 1.5. A value that is no
	// number (NaN, infinite) reads as 0, as text that is no number does.
	double hora_del_dia(double Horas);

	// Simulated seconds per real second: the variable (0 when negative or no
	// number) freezes the clock at 0 whatever else holds; a live flight runs at the
	// real rate; the pace setting 1 or more is real time, a negative one the normal pace.
	double velocidad_del_dia(double Variable, bool EnVuelo, int32_t Ritmo);

	// One frame of the clock: the hour after Segundos real seconds at Velocidad,
	// and whether midnight was passed.
	struct PasoDelReloj
	{
		double Hora = 0.0;
		bool NuevoDia = false;
	};
	PasoDelReloj avanzar_hora(double Hora, double Segundos, double Velocidad);
	// The hours from day Dia at Hora until the game minute Minuto (day x 1440 + minute of the day):
	// 0 when that minute has passed, so a wait never sets the clock back.
	double horas_hasta_el_minuto(int32_t Dia, double Hora, double Minuto);

	// The game month of a day counter: month 0 is July 1996, Dia x 12 / 365 (0 while Dia <= 0).
	// Town simulations and saved requests count in these months.
	int32_t mes_de_la_partida(int32_t Dia);
	// The calendar year of a game month (month 6 is January 1997).
	int32_t ano_del_mes(int32_t Mes);

	// The calendar year of a game day: day 0 is 27 July 1996, day 158 is 1 January
	// 1997. The one rule for the year of a day; exact in integers ((Dia + 208) / 365.25).
	int32_t ano_de_la_partida(int32_t Dia);
	// The same year with its fraction: 1996 + (Dia + 208) / 365.25 (day 0 is 1996.569...).
	double ano_fraccionario_de_la_partida(int32_t Dia);
	// The day of the calendar year of a game day, 0 = 1 January: (Dia + 208) mod 365, floored,
	// so day 0 is 208 and every year has 365 days.
	int32_t dia_del_ano_de_la_partida(int64_t Dia);
	// The game day of a fractional year, to the nearest day, halves away from zero:
	// round((Ano - 1996) x 365.25 - 208).
	int32_t dia_de_la_partida_en(double Ano);
	// The game day that opens a year as the town boards and the leisure places count it: the year
	// taken to the nearest day, so 1997 opens on day 157 (the whole-year rule turns on day 158).
	int32_t primer_dia_del_ano(int32_t Ano);
	// The farm prices and the agro-industry count years of 365 days: 1996 + floor((Dia + 208) / 365).
	int32_t ano_de_365_dias(int32_t Dia);
	// The summer season of the sports grounds counts the day in a year of 365.25 days: fmod(Dia + 208, 365.25).
	double dia_del_ano_fraccionario(int32_t Dia);

	// The weekday of a game day: Dia mod 7, floored for days before day 0; 0 Monday ... 6 Sunday.
	// Day 0 is a Monday, so the weekdays do not follow the real calendar of 1996.
	int32_t dia_de_la_semana(int64_t Dia);
	// Saturdays and Sundays (weekdays 5 and 6).
	bool es_fin_de_semana(int32_t Dia);
	// Monday to Friday: the days works, deliveries and offices keep.
	bool es_dia_laborable(int32_t Dia);

	// November to March of the game's calendar.
	bool estacion_fria(int32_t Dia);
}
