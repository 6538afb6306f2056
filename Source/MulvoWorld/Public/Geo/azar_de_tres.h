#pragma once
// A reproducible draw from three integers, in [0, 1): the same three values
// give the same draw on every call and every run.
#include "Geo/splitmix.h"

#include <cstdint>

namespace mulvo::escena
{
	// A residue 0 to 10000 as -1 to 1 in steps of 0.0002.
	constexpr double residuo_simetrico(uint64_t Residuo) { return double(Residuo) * 0.0002 - 1.0; }

	constexpr double azar_de_tres(uint64_t A, uint64_t B, uint64_t C)
	{
		using geo::fin_splitmix64;
		using geo::IncrementoSplitMix;
		uint64_t Z = fin_splitmix64(C + B * 40503u + IncrementoSplitMix);
		Z = fin_splitmix64((Z ^ A) + IncrementoSplitMix);
		return double(Z >> 11) * 0x1.0p-53;
	}

	// A reproducible draw in [-1, 1] in steps of 0.0002: exactly -1, 0 and 1 for the residues
	// 0, 5000 and 10000 of the mixed value.
	constexpr double azar_simetrico(uint64_t A, uint64_t B, uint64_t C)
	{
		using geo::fin_splitmix64;
		using geo::IncrementoSplitMix;
		const uint64_t Z = fin_splitmix64(((C * 0xD1B54A32D192ED03u) ^ (B * IncrementoSplitMix) ^ A) + IncrementoSplitMix);
		return residuo_simetrico(Z % 10001u);
	}
}
