#pragma once
// The model builders' names for the one SplitMix64 of the world (Geo/aritmetica.h).
#include "Geo/aritmetica.h"

namespace mulvo::escena::geo
{
	inline constexpr uint64_t IncrementoSplitMix = mulvo::escena::GoldenGamma;

	// The finaliser alone.
	constexpr uint64_t fin_splitmix64(uint64_t Z) { return mulvo::escena::mezclar_splitmix(Z); }

	// The full output step: add the increment, then finalise.
	using mulvo::escena::splitmix64;

	// The top 24 bits of a draw as a float in [0, 1); every value is exact.
	constexpr float unidad_de_24_bits(uint64_t Z) { return float(Z >> 40) * (1.f / 16777216.f); }
}
