#pragma once
// The seeded draws of the road network use the region's SplitMix64 step: each
// choice mixes its own key with its own salt, so the same seed draws the same.
#include "Geo/aritmetica.h"

#include <cstdint>

namespace mulvo::escena
{
	// Signed values enter the hashes as their two's-complement bits.
	constexpr uint64_t bits_de(int64_t V) { return static_cast<uint64_t>(V); }
}
