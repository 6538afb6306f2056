#pragma once
// The day's weather turned into the six figures of the sky for one hour.
#include "Escena/cielo_a_la_hora.h"
#include "Vida/curso.h"

#include <cstdint>

namespace mulvo::escena
{
	struct Curso;
	struct FechaCivil;
	struct TiempoDelDia;

	// 1 January is 1; the months are counted as in a leap year (1 March is 61); a month outside 1-12 gives 1.
	int32_t dia_del_ano(const FechaCivil& Fecha);

	// Clouds, visibility, moisture, water, snow and the temperature of that hour (0-24) of a day's weather.
	TiempoDelCielo tiempo_de_la_hora(const TiempoDelDia& W, double Hora);

	// The weather of day Dia of the course at that hour.
	TiempoDelCielo tiempo_del_curso_a_la_hora(const Curso& C, int32_t Dia, double Hora);
}
