#pragma once
// The era of a year, which every sign design follows.
#include <cstdint>

namespace mulvo::escena
{
	// 0 before 1960, 1 for 1960-1974, 2 for 1975-1985, 3 for 1986-1999, 4 for 2000-2011, 5 from 2012.
	constexpr uint8_t epoca(int32_t Anio)
	{
		return Anio < 1960 ? 0 : Anio < 1975 ? 1 : Anio < 1986 ? 2 : Anio < 2000 ? 3 : Anio < 2012 ? 4 : 5;
	}
}
