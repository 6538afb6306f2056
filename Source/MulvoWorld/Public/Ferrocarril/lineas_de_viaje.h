#pragma once
// The few lines the gauges area shows during a taxi ride home or a coach journey.
#include "Ferrocarril/linea_de_transporte.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// What the ride lines read of the controller and the game mode.
	struct EstadoDeViaje
	{
		bool bTaxi = false;
		int32_t Taximetro = 0;     // pts
		double KmQuedan = 0.0;
		bool bCocheDeLinea = false;
		bool bConduceTren = false; // the train driver's lines stand instead of the coach's
		int32_t Linea = -1;
		bool bHaciaDelante = true; // toward the line's destination end
		int32_t MinutoDeSalida = -1;
		double HoraDelDia = 12.0;
	};
	// The part of a line a passenger rides, from where he got on to the end of its direction: the
	// stop (or terminus) he boarded at, his share of the line there in the direction of travel, and
	// the stops still ahead with their shares of that trip (0 where he got on, 1 at the end).
	struct TramoDelViaje
	{
		std::string Subida;
		double Desde = 0.0;
		std::vector<double> Fracciones;
		std::vector<std::string> Nombres;
	};
	// FraccionDeRuta is the boarded vehicle's share of the route (0 at the origin end) where it stands.
	TramoDelViaje tramo_del_viaje(const LineaDeTransporte& Linea, bool bHaciaDelante, double FraccionDeRuta);
	// A share of the line in the direction of travel as a share of the trip begun at Desde.
	double fraccion_del_viaje(double Desde, double FraccionDeLinea);
	// A minute count as "h:mm" (hours without a leading zero).
	std::string texto_minutos_segundos(int32_t Minutos);
	// The ride's lines; the driver's lines are passed in for a train; none without a ride or a known line.
	std::vector<std::string> lineas_de_viaje(const EstadoDeViaje& Viaje, const std::vector<LineaDeTransporte>& Lineas,
	                                         const std::vector<std::string>& LineasDelPuesto);
}
