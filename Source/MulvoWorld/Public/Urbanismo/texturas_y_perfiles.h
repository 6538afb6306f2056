#pragma once
// Numeric helpers of the street dressing: a normal map painted from a height
// map, the mip chain of a square texture and the percentile of a list of
// samples. (The time profile of a route's stop is village life's:
// Vida/perfil_de_parada.h.)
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

	// The k-th smallest sample, k = ceil(percent / 100 x n) within 1 ... n; 0 for no samples.
	// The list is emptied.
	double percentil(std::vector<double>& Muestras, double Por100);
}
