#pragma once
// The heights of the street-furniture kinds (0 lamp, 1 litter bin, 2 bench, 3 hydrant, 4 electrical
// cabinet, 5 works barrier, 6 barrel, 7 works box, 8 wheelbarrow, 9 bollard, 10 information panel,
// 11 railing, 12 manhole cover), the height their real models are scaled to.
#include <cstdint>

namespace mulvo::escena
{
	// Centimetres; 100 for another kind.
	float altura_de_mobiliario_urbano(uint8_t Tipo);
}
