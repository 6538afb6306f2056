/*
 * Derives the sky at a given hour from one day's weather: clouds, visibility and wetness from the
 * kind of day, temperature from its minimum and maximum. The course version finds the date first
 * and feeds the same function.
 */
#include "Escena/tiempo_de_la_hora.h"

#include "Terreno/tiempo_del_dia.h"
#include "Calendario/fecha_civil.h"
#include "Vida/curso.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	int32_t dia_del_ano(const FechaCivil& Fecha)
	{
		// Leap-year offsets all year round: 1 March is day 61 even after a 28-day February, so a
		// date keeps its number every year.
		constexpr int32_t DiasAntes[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
		if (Fecha.Mes < 1 || Fecha.Mes > 12) return 1;
		return DiasAntes[Fecha.Mes - 1] + Fecha.Dia;
	}

	TiempoDelCielo tiempo_de_la_hora(const TiempoDelDia& W, double Hora)
	{
		TiempoDelCielo T;
		T.Visibilidad = 40000;
		switch (W.situacion)
		{
		case 0: T.Nubes = 120; break;
		case 1: T.Nubes = 600; break;
		case 2:
		case 4: T.Nubes = 950; break;
		case 3: T.Nubes = 1000; break;
		case 5:
			// Morning fog lifts at eleven.
			T.Nubes = 800;
			T.Visibilidad = Hora < 11.0 ? 350 : 4000;
			break;
		default: T.Nubes = 150; break;
		}
		const bool Lluvia = W.situacion == 2 || W.situacion == 3;
		T.Humedad = Lluvia ? 900 : 0;
		// Widened to 64 bits before multiplying; the cap is reached at 48.
		T.Agua = Lluvia ? int32_t(std::min<int64_t>(int64_t(W.precipitacion) * 250, 12000)) : 0;
		T.Nieve = int32_t(std::min<int64_t>(int64_t(W.nieve) * 2500, 60000));

		// It warms from 7 to 16 o'clock along half a cosine, then cools back over 15 hours.
		const double Hc = std::clamp(Hora, 7.0, 16.0);
		const double C = std::cos((Hc - 7.0) * std::numbers::pi / 9.0);
		const double Enfriado = Hora > 16.0 ? std::min((Hora - 16.0) / 15.0, 1.0) : 0.0;
		const double Baja = double(W.minima);
		const double Alta = double(W.maxima);
		// With 10 and 20 degrees: 15 at 11:30, 20 at 16:00, and 16 at 22:00, when 6 of the 15
		// cooling hours have passed.
		T.Temperatura = int32_t(std::lround(Baja + (Alta - Baja) * (1.0 - Enfriado) * (0.5 - 0.5 * C)));
		return T;
	}

	TiempoDelCielo tiempo_del_curso_a_la_hora(const Curso& C, int32_t Dia, double Hora)
	{
		const int32_t DiaDelAno = dia_del_ano(fecha_de_hoy(C, Dia));
		return tiempo_de_la_hora(tiempo_del_dia(C.Semilla, Dia, DiaDelAno - 1), Hora);
	}
}
