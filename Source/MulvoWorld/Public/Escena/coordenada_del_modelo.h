#pragma once
// The engine-facing global position as the world model's code takes it: the
// same whole millimetres, without the engine type.
#include "MulvoGlobalCoord.h"
#include "Geo/coordenada_global.h"

namespace mulvo::escena
{
	inline mulvo::GlobalCoord como_global(const FMulvoGlobalCoord& C) { return mulvo::GlobalCoord{C.XMm, C.YMm, C.ZMm}; }
}
