#pragma once
// SplitMix64, the mixer behind every seeded choice. Unsigned 64-bit, wrapping.
#include <cstdint>

namespace mulvo::escena::geo
{
	inline constexpr uint64_t IncrementoSplitMix = 0x9E3779B97F4A7C15ull;

	// The finaliser alone.
	constexpr uint64_t fin_splitmix64(uint64_t Z)
	{
		Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
		Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
		return Z ^ (Z >> 31);
	}

	// The full output step: add the increment, then finalise.
	constexpr uint64_t splitmix64(uint64_t V) { return fin_splitmix64(V + IncrementoSplitMix); }
}
