#pragma once
// Marks left on the land: what a day's weather leaves to clear (a fallen tree, blown-off roof
// tiles, a snow heap, mud) and what remains of a felled tree or cut bush. Engine units, z up.
#include "Geo/malla_geo.h"

#include <cstdint>

namespace mulvo::escena::geo
{
	// Kind 0 fallen tree, 1 roof tiles, 2 snow heap, 3 mud; progress 0 (all to clear) to 1 (cleared).
	MallaGeo malla_de_situacion(uint8_t Clase, float Avance, uint64_t Semilla);
	// Tree kind 0 broadleaf, 1 conifer, 2 bush; trunk size in mm (taken within 500..2500).
	MallaGeo malla_de_tocon(uint8_t Clase, int32_t Tronco, uint64_t Semilla);
}
