#pragma once
// The SplitMix64 step that seeds every choice of the road network: each choice
// mixes its own key with its own salt, so the same seed always draws the same.
#include <cstdint>

namespace mulvo::escena
{
	constexpr uint64_t IncrementoAureo = 0x9e3779b97f4a7c15ull;

	constexpr uint64_t mezcla_splitmix(uint64_t V)
	{
		uint64_t Z = V + IncrementoAureo;
		Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ull;
		Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebull;
		return Z ^ (Z >> 31);
	}

	// Signed values enter the hashes as their two's-complement bits.
	constexpr uint64_t bits_de(int64_t V) { return static_cast<uint64_t>(V); }

	// floor(A / B) for B > 0, also for negative A.
	constexpr int64_t division_hacia_abajo(int64_t A, int64_t B)
	{
		int64_t Q = A / B;
		if ((A % B != 0) && ((A < 0) != (B < 0))) --Q;
		return Q;
	}
}
