#pragma once
// The records a traffic flight shares with its pilot: the runway in use, the route's
// waypoints, the flight's category and the traffic pilot.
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

	struct PuntoDeVuelo
	{
		double x = 0;
		double y = 0;
		double altitud = 0;  // m above sea level
		double velocidad = 0; // m/s calibrated
		// The two markers the traffic pilot reads: 1 on the legs flown towards a
		// landing (final fix, downwind and base), and 1 on the points of the circuit
		// and the final fix.
		int32_t hacia_la_toma = 0;
		uint8_t de_circuito = 0;
		std::string_view nombre;
	};

	struct PilotoDeTrafico
	{
		PistaEnUso pista;
		std::vector<PuntoDeVuelo> ruta;
		size_t punto_actual = 0;
		uint8_t fase = 0; // 0 waiting, 1 take-off, 4 en route, 5 approach, 8 stopped, 9 taxiing out
		uint8_t aterriza = 1;
		std::vector<std::pair<double, double>> puntos_de_rodaje;
		size_t indice_de_rodaje = 0;
		PistaEnUso pista_de_destino;
		int32_t con_destino = 0;
		double distancia_de_captura = 450;
		Avion* avion = nullptr;
		Velocidades velocidades;
		double ganancia = 1;
		double tiempo_de_espera = 10;
		double cabeceo_minimo = -0.35;
		double alabeo_maximo = 0.4363;
		std::array<double, 3> mandos{}; // elevator, ailerons, rudder passed to the actor
	};
}

namespace mulvo::escena
{
	// Standard HSV to RGB, all in 0..1; the sector floor(6h) is taken modulo 6, so a hue
	// of 1 is the hue 0.
	std::array<double, 3> color_desde_hsv(double H, double S, double V);
}
