#pragma once
// What the walking character hears and feels underfoot: a footstep synthesised for the
// surface, and how much a ground condition slows it and how much grip it leaves.
#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// Speed factor and grip factor of a ground condition: 1 puddles, 2 mud, 3 snow, 4 ice; (1, 1) otherwise.
	std::pair<double, double> factores_de_suelo(uint8_t Condicion);

	// One footstep as 16-bit mono samples at the rate R: a decaying low tone and filtered noise,
	// coloured by the surface kind; the seed varies consecutive steps. A rate of 0 or less gives
	// one silent sample, and so does a volume that is not a number.
	std::vector<int16_t> sonido_de_pisada(uint8_t Superficie, uint32_t Semilla, int32_t Frecuencia, double Volumen);
}
