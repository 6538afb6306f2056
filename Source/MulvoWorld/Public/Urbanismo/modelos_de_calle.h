#pragma once
// Procedural models of the village streets, in centimetres with the foot at the origin.
#include "Geo/malla_geo.h"

namespace mulvo::escena
{
	// The road roller at work on the streets: 310 cm along x, two drums, body, deck and canopy.
	geo::MallaGeo malla_de_apisonadora();
	// A traffic cone 70 cm tall on its square foot, orange and white bands.
	geo::MallaGeo malla_de_cono();
	// A works barrier 190 cm long along y: two feet and posts, four amber and white panels.
	geo::MallaGeo malla_de_valla_de_obra();
}
