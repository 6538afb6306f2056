#pragma once
// Procedural models of the village streets, in centimetres with the foot at the origin.
#include "Geo/malla_geo.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The road roller at work on the streets: 310 cm along x, two drums, body, deck and canopy.
	geo::MallaGeo malla_de_contenedor_amarillo();
	inline geo::MallaGeo malla_de_apisonadora() { return malla_de_contenedor_amarillo(); }
	// A traffic cone 70 cm tall on its square foot, orange and white bands.
	geo::MallaGeo malla_de_cono();
	// A works barrier 190 cm long along y: two feet and posts, four amber and white panels.
	geo::MallaGeo malla_de_valla_de_obra();
	// A storm-drain grate 50 x 30 cm at the road surface.
	geo::MallaGeo malla_de_imbornal();
	// A playground swing: red frame, two seats on chains.
	geo::MallaGeo malla_de_columpio();
	// A street tree in its pit: trunk 228 to 312 cm and two crowns, the same for the same seed.
	geo::MallaGeo malla_de_arbol_de_calle(uint64_t Semilla);
	// A dark green railing along the points (engine cm): three bands and a post every 250 cm.
	geo::MallaGeo barandilla_a_lo_largo(const std::vector<geo::Vector3f>& Puntos);
}
