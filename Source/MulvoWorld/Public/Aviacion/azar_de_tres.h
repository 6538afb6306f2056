#pragma once
// A reproducible draw from three integers, in [0, 1): the same three values
// give the same draw on every call and every run.
#include "Geo/splitmix.h"

#include <cstdint>

namespace mulvo::escena
{
	constexpr double azar_de_tres(uint64_t A, uint64_t B, uint64_t C)
	{
		using geo::fin_splitmix64;
		using geo::IncrementoSplitMix;
		uint64_t Z = fin_splitmix64(C + B * 40503u + IncrementoSplitMix);
		Z = fin_splitmix64((Z ^ A) + IncrementoSplitMix);
		return double(Z >> 11) * 0x1.0p-53;
	}
}
