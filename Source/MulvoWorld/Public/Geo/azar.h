#pragma once
// Seeded draws shared by the scene model.
// Every choice mixes its own key with a small salt of its own, so the same
// seed always gives the same town.
#include <cstdint>

namespace mulvo::escena
{
	// One SplitMix64 step: add the golden-ratio increment, then the finaliser.
	constexpr uint64_t mezcla64(uint64_t X)
	{
		uint64_t Z = X + 0x9E3779B97F4A7C15ull;
		Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
		Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
		return Z ^ (Z >> 31);
	}

	// A draw from 0 to 1 in steps of one millionth (both ends included).
	inline double azar_uniforme(uint64_t X) { return double(mezcla64(X) % 1000001u) * 1e-6; }

	// Signed values enter the draws as their 64-bit two's complement, so
	// negative steps and indices mix without overflow.
	constexpr uint64_t como_u64(int64_t V) { return static_cast<uint64_t>(V); }
}
