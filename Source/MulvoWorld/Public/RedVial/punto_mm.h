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

	// A point of a road cell's equipment, in the cell's frame: what every polyline of the cell
	// dressing's record holds. The cell loading reads it as the plain point.
	struct PuntoDeCelda : PuntoMm
	{
	};
}
