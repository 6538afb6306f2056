#pragma once
#include <algorithm>
#include <cstdint>

namespace mulvo::escena
{
	// Detail levels run 0 (full) to 2 (coarsest); a level outside them takes the nearest.
	inline int32_t detalle_valido(int32_t Detalle) { return std::clamp(Detalle, 0, 2); }
}
