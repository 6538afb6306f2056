#pragma once
// The records a launched flight's guidance reads: the runway in use, the route's points and
// the flight's category.
#include "Aviacion/velocidades.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct Avion;

	// 0 local flight in the circuit, 1 departure, 2 arrival, 3 overflight.
	using CategoriaDeVuelo = uint8_t;

	struct PistaEnUso
	{
		double x = 0;
		double y = 0;
		double elevacion = 0;
		double rumbo = 0; // rad, local frame
		double longitud = 1000;
		double anchura = 30;
	};

	// One point of a flight's route: where (north, east, m), at what altitude (m above the
	// datum) and calibrated speed, with which flap setting and gear.
	struct PuntoDeRutaAerea
	{
		double x = 0; // north
		double y = 0; // east
		double altitud = 0;
		double velocidad = 0;
		int32_t flaps = 0;
		uint8_t tren = 1;
		std::string_view nombre;
	};

	// A waypoint of a traffic route as the launches of the flights lay it out.
	struct PuntoDeVuelo : PuntoDeRutaAerea
	{
	};
}

namespace mulvo::escena
{
	// Standard HSV to RGB, all in 0..1; the sector floor(6h) is taken modulo 6, so a hue
	// of 1 is the hue 0.
	std::array<double, 3> color_desde_hsv(double H, double S, double V);
}
