#pragma once
// What the building site shows at a minute: pallet stacks on the stockpile, and where the
// delivery lorry stands along its route. Pure functions; millimetres for the stock, the
// route's own units for positions.
#include "Geo/vectores.h"
#include "Aldea/obra_del_pueblo.h"

#include <array>
#include <vector>

namespace mulvo::escena
{
	// Stacks of each material kind (0 to 3 each); the pallet being set down counts in the
	// last fifth of every 12-minute unloading cycle.
	std::array<int32_t, 4> pilas_de_acopio(const ObraEnCurso& Obra, double Minuto);

	struct PuestoEnRuta
	{
		geo::Vector3d Posicion;
		double Rumbo = 0; // degrees, atan2 of the horizontal direction
	};

	// Progress 0 to 1 along the route's horizontal length; past the end, the last point. Needs two points.
	PuestoEnRuta puesto_en_ruta(const std::vector<geo::Vector3d>& Ruta, double Avance);
}
