#pragma once
// The labours done by hand with the player's tools, out in the fields and about the village: the
// tools table's columns, the village chores' work and the land rules all count them in this order.
#include <cstdint>

namespace mulvo::escena
{
	enum LaborDeCampo : uint8_t
	{
		LaborTalar = 0,
		LaborTrocear = 1,
		LaborCavar = 2,
		LaborPicar = 3,
		LaborEscardar = 4,
		LaborAcarrear = 5,
		LaborQuitarNieve = 6,
		LaborDesbrozar = 7, // pruning and clearing brushwood ("podar")
		LaborSubir = 8,
	};
	inline constexpr int32_t NumLaboresDeCampo = 9;
}
