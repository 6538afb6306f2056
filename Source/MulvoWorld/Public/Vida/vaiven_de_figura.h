#pragma once
// The slow sway of the figures that work a field, as an offset from their spot.
#include <cstdint>

namespace mulvo::escena
{
	struct VaivenDeFigura
	{
		double X = 0, Y = 0; // cm
	};

	// Each figure walks its own circle while the group drifts with the day and the hour;
	// the offset stays within ±1800 x ±1050 cm.
	VaivenDeFigura vaiven_de_figura(int32_t Figura, int32_t Dia, double Minuto);
}
