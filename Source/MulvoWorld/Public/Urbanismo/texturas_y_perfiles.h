#pragma once
// Numeric helpers of the street dressing: a normal map painted from a height
// map, the mip chain of a square texture, the time profile of a body that
// slows down or stops at one point of its route, and the percentile of a list
// of samples.
#include "Geo/texturas_de_superficie.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The 512 x 512 normal map of a 512 x 512 height map (row r, column c at r x 512 + c);
	// neighbours wrap around the edges. A height map of another size gives the flat normal.
	LienzoDeTextura pintar_normales(const std::vector<uint8_t>& Alturas, float Fuerza);

	// Level 0 (RGBA8, side x side texels) and every half-size level down to 1 x 1, each texel
	// the rounded mean of the 2 x 2 beneath it. Level 0 shorter than side x side x 4 bytes gives
	// only level 0.
	std::vector<std::vector<uint8_t>> cadena_de_mips(const std::vector<uint8_t>& Nivel0, int32_t Lado);

	// Where a route slows down (kind 1) or stops (kind 2), and how fast it goes otherwise.
	struct PuntoDelRecorrido
	{
		int32_t Velocidad = 0; // cruise speed, mm/s
		uint8_t Tipo = 0;      // 0 none, 1 slow down, 2 stop
		double Distancia = 0;  // of the point along the route, mm
	};

	struct PerfilDeMarcha
	{
		double Velocidad = 1;        // cruise, mm/s
		double VelocidadEnPunto = 0; // mm/s
		double InicioDeFrenada = 0;  // mm along the route
		double Punto = 0;            // mm
		double TiempoDeFrenada = 0;  // s
		double TiempoEnPunto = 0;
		double TiempoDeSalida = 0;
		double TiempoDeArrancada = 0;
		double Tiempo = 0;           // s to reach the asked distance
		uint8_t ConPunto = 0;        // the slowing or stop applies
	};

	// Braking at 2 m/s² to the point (15 km/h to slow down, 0 to stop and stand 3 s), then
	// regaining speed at 1.5 m/s²; off when the point lies behind the distance or closer to the
	// start than the braking distance.
	PerfilDeMarcha perfil_de_recorrido(const PuntoDelRecorrido& Punto, double Distancia);

	// The k-th smallest sample, k = ceil(percent / 100 x n) within 1 ... n; 0 for no samples.
	// The list is emptied.
	double percentil(std::vector<double>& Muestras, double Por100);
}
