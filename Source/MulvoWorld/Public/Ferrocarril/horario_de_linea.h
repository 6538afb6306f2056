#pragma once
// A line's day: its departures from the number of services, the vehicles on its
// route at a minute, and the timetable written as one sentence for the player.
#include "Ferrocarril/linea_de_transporte.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// Minutes of the day, ascending: from the origin and from the destination.
	struct HorarioDeLinea
	{
		std::vector<int32_t> ida;
		std::vector<int32_t> vuelta;
	};

	HorarioDeLinea horario_de_linea(const LineaDeTransporte& Linea);

	// A vehicle of a line at one moment.
	struct VehiculoDeLinea
	{
		double x = 0.0, y = 0.0; // global mm
		double rumbo = 0.0;      // radians
		uint8_t sentido = 1;     // 1 from the origin
		int32_t salida = 0;      // departure minute
		uint8_t parado = 0;      // waiting to leave or stopped at a stop
		// Route fractions of the last and next stop in the direction of travel.
		double fraccion_anterior = 0.0, fraccion_siguiente = 1.0;
		double duracion_del_tramo = 0.0; // minutes of the current leg
		double avance_del_tramo = 0.0;   // 0..1 of the current leg
	};

	// The line's vehicles by its timetable at that minute; none when it does not run or on Sundays.
	std::vector<VehiculoDeLinea> vehiculos_de_linea_en(const LineaDeTransporte& Linea, double Minuto, bool Domingo);

	std::string horario_en_texto(const LineaDeTransporte& Linea);
}
