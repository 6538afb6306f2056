#pragma once
// The shop building of a motorway service area, all boxes in the area's
// frame: before 1995 a low shop with a pitched tile roof, from 1995 a taller
// one under a flat canopy with a fascia in the brand colour.
#include "Geo/vectores.h"

namespace mulvo::escena
{
	struct AreaDeServicio;
	struct DisposicionDeArea;
	struct MallasDeArea;

	// Meshes 0 to 4 of the area: floors, posts, walls, glazing and fittings, lamps.
	void tienda_del_area(MallasDeArea& Mallas, const AreaDeServicio& Area, const DisposicionDeArea& Disposicion,
	                     const geo::ColorLineal& ColorDeMarca);
}
