/*
 * Converts between the game's running day count, the hour of the day and calendar units. Day 0
 * falls in 1996 and the shared offset of 208 moves it to its place in that year. Several year
 * conversions coexist, with years of 365, 365.25 or a four-year cycle of 1461 days, so their
 * results can differ by a day or more and are not interchangeable.
 */
#include "Calendario/reloj.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// a / b rounded toward minus infinity, b > 0 (the clock's divisors are constants).
		int64_t cociente_al_piso(int64_t A, int64_t B) { return A / B - (A % B < 0 ? 1 : 0); }
	}

	double hora_del_dia(double Horas)
	{
		if (!std::isfinite(Horas)) return 0.0;
		// The remainder keeps the dividend's sign; a tiny negative hour can round up to 24 on the way back.
		const double H = std::fmod(std::fmod(Horas, 24.0) + 24.0, 24.0);
		return H < 24.0 ? H : 0.0;
	}

	double velocidad_del_dia(double Variable, bool EnVuelo, int32_t Ritmo)
	{
		if (!std::isfinite(Variable) || Variable <= 0.0) return 0.0;
		// Flight is tested before Ritmo, so it runs in real time whatever the pace, unless the
		// clock is stopped.
		if (EnVuelo) return 1.0;
		if (Ritmo >= 1) return 1.0;
		if (Ritmo < 0) return 60.0;
		return Variable;
	}

	double horas_hasta_el_minuto(int32_t Dia, double Hora, double Minuto)
	{
		// Minute counts from the start of day 0, as Minuto must; a moment already past gives 0.
		const double Ahora = double(Dia) * 1440.0 + hora_del_dia(Hora) * 60.0;
		return std::isfinite(Minuto) ? std::max((Minuto - Ahora) / 60.0, 0.0) : 0.0;
	}

	PasoDelReloj avanzar_hora(double Hora, double Segundos, double Velocidad)
	{
		const double H = Hora + Segundos * Velocidad / 3600.0;
		PasoDelReloj P;
		// A flag and not a count: from 23.9, 600 s at speed 60 add 10 hours, giving 9.9 and a new
		// day.
		P.NuevoDia = H >= 24.0;
		P.Hora = hora_del_dia(H);
		return P;
	}

	// Widened to 64 bits because the product can overflow. Day 30 is still month 0, day 31 is
	// month 1.
	int32_t mes_de_la_partida(int32_t Dia) { return Dia <= 0 ? 0 : int32_t(int64_t(Dia) * 12 / 365); }

	int32_t ano_del_mes(int32_t Mes) { return int32_t(1996 + cociente_al_piso(int64_t(Mes) + 6, 12)); }

	// Whole-number form of 365.25 days a year: day 157 gives 1460 / 1461, still 1996, and day 158
	// gives 1464 / 1461, so 1997.
	int32_t ano_de_la_partida(int32_t Dia) { return int32_t(1996 + cociente_al_piso(4 * (int64_t(Dia) + 208), 1461)); }

	double ano_fraccionario_de_la_partida(int32_t Dia) { return 1996.0 + (double(Dia) + 208.0) / 365.25; }

	// The second remainder brings days before the start back into 0 to 364.
	int32_t dia_del_ano_de_la_partida(int64_t Dia) { return int32_t(((Dia + 208) % 365 + 365) % 365); }

	// Inverse of ano_fraccionario_de_la_partida, rounded to a whole day: 1997 gives 157.25, so
	// 157.
	int32_t dia_de_la_partida_en(double Ano) { return int32_t(std::round((Ano - 1996.0) * 365.25 - 208.0)); }

	int32_t primer_dia_del_ano(int32_t Ano) { return dia_de_la_partida_en(double(Ano)); }

	int32_t ano_de_365_dias(int32_t Dia) { return 1996 + int32_t(std::floor((double(Dia) + 208.0) / 365.0)); }

	double dia_del_ano_fraccionario(int32_t Dia) { return std::fmod(double(Dia) + 208.0, 365.25); }

	// Day 0 is weekday 0, and weekdays 5 and 6 form the weekend.
	int32_t dia_de_la_semana(int64_t Dia) { return int32_t((Dia % 7 + 7) % 7); }

	bool es_fin_de_semana(int32_t Dia) { return dia_de_la_semana(Dia) >= 5; }

	bool es_dia_laborable(int32_t Dia) { return !es_fin_de_semana(Dia); }

	bool estacion_fria(int32_t Dia)
	{
		const double Y = ano_fraccionario_de_la_partida(Dia);
		// Splits the year into twelve equal parts, not real months. Day 0 falls at about 6.8,
		// outside the cold season.
		const double Mes = (Y - std::floor(Y)) * 12.0;
		return Mes < 3.0 || Mes >= 10.0;
	}
}
