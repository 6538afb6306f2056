#pragma once
// The walkers on a town's pavements and the cars in its streets near a point. Nothing is
// simulated: each one is a closed-form function of the town, the hour, the game clock and a
// hash, so a caller can ask every frame and the bodies move smoothly.
#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct MovilDeCalle
	{
		float X = 0, Y = 0;    // town-mesh units from the town centre
		float Rumbo = 0;       // radians: 0 faces +x, pi/2 faces +y
		float Velocidad = 0;   // town-mesh units per second
		uint8_t Clase = 0;     // 0 walker, 1 car
		uint64_t Hash = 0;     // the draw that made it (the caller picks the body by it)
	};

	// Streets of built plots: for each line of the grid, the first and last plot along it.
	using MapaDeCalles = std::map<int64_t, std::pair<int64_t, int64_t>>;

	// The walkers and cars within Radio of (X, Y), both in town-mesh units from the centre.
	void trafico_del_municipio(std::vector<MovilDeCalle>& Salida, const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E,
	                           double Hora, double Segundos, float X, float Y, float Radio);
	// The cars of the rows (streets along x) or of the columns (streets along y) of the map.
	void coches_por_calles(std::vector<MovilDeCalle>& Salida, const Municipio& M, const MapaDeCalles& Calles, bool Filas, uint64_t T, float Q,
	                       double Densidad, float X, float Y, float Radio);
	// The share of the town out in the streets at that hour of the day.
	double densidad_de_calle(double Hora);
}
