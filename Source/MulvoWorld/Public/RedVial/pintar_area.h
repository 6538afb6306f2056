#pragma once
// A flat painted polygon of a road cell (markings, painted areas) appended to
// the cell's painted batch.
#include "Geo/malla_geo.h"

#include <vector>

namespace mulvo::escena
{
	// Engine units; a fan from the first point facing up, white, texture coordinates x and
	// y x 0.01. Fewer than three points add nothing.
	void pintar_area(geo::MallaGeo& Lote, const std::vector<geo::Vector3d>& Poligono);
}
