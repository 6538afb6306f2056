#pragma once
// Three 64-bit values folded into one seed: the seed of a thing, a salt of its
// use and an index.
#include "Geo/aritmetica.h"

namespace mulvo::escena
{
	constexpr uint64_t mezcla_semilla(uint64_t A, uint64_t X, uint64_t B)
	{
		const uint64_t U = mezclar_splitmix(B * GoldenGamma + 0x9e3779b9fe94f82aULL);
		const uint64_t V = mezclar_splitmix(X + GoldenGamma);
		return mezclar_splitmix((U ^ V ^ A) + GoldenGamma);
	}
}
