#pragma once
// A 64-bit fingerprint of a list of road axes: the road actor rebuilds its
// prepared road input only when the fingerprint or the day changes.
#include "RedVial/eje_via.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Order-dependent; the bridges count by number only. No axes: 0x9e3779b97f4a7c15.
	uint64_t huella_de_ejes(const std::vector<EjeVia>& Ejes);
}
