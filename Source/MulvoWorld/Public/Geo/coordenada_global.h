#pragma once
// The floating origin as the world model receives it: global millimetres.
#include <cstdint>

namespace mulvo
{
	struct GlobalCoord
	{
		int64_t X = 0;
		int64_t Y = 0;
		int64_t Z = 0;

		friend bool operator==(const GlobalCoord&, const GlobalCoord&) = default;
	};
}
