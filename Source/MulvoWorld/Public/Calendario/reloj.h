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

	// The game month of a day counter: month 0 is July 1996, Dia x 12 / 365 (0 while Dia <= 0).
	// Town simulations and saved requests count in these months.
	int32_t mes_de_la_partida(int32_t Dia);
	// The calendar year of a game month (month 6 is January 1997).
	int32_t ano_del_mes(int32_t Mes);

	// The calendar year of a game day: day 0 is 27 July 1996, day 158 is 1 January
	// 1997. The one rule for the year of a day; exact in integers ((Dia + 208) / 365.25).
	int32_t ano_de_la_partida(int32_t Dia);

	// November to March of the game's calendar.
	bool estacion_fria(int32_t Dia);
}
