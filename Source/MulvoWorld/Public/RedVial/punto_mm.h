#pragma once
// The point of every polyline of a road cell's content.
#include <cstdint>

namespace mulvo::escena
{
	struct PuntoMm
	{
		int32_t X = 0, Y = 0, Z = 0; // mm relative to the floating origin

		friend bool operator==(const PuntoMm&, const PuntoMm&) = default;
	};
}
