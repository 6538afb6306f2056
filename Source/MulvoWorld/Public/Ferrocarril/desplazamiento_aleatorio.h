#pragma once
// A reproducible offset of up to 25 m for an item on a grid: the same seed
// and grid indices always move the item by the same amount.
#include "Geo/aritmetica.h"

#include <cstdint>

namespace mulvo::escena
{
	// -25000..24999 mm for the seed and the two indices (products wrap modulo 2^64).
	constexpr std::int64_t desplazamiento_aleatorio(std::uint64_t Semilla, std::int64_t A, std::int64_t B)
	{
		const std::uint64_t H = splitmix64(std::uint64_t(A) * 40503u + std::uint64_t(B) * 34283u + 0xCA7Au);
		return std::int64_t(splitmix64(H ^ Semilla) % 50000u) - 25000;
	}
}
