#pragma once
// The towns around a point: one per 32 km zone that holds a settlement.
#include "Terreno/municipio.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The towns whose centre lies within RadioKm of (x, y) mm, nearest first.
	std::vector<Municipio> municipios_en_radio(int64_t XMm, int64_t YMm, int64_t RadioKm);
}
