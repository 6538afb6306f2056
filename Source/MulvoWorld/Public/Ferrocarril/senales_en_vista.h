#pragma once
// A lineside signal near the player as the railway pass leaves it for the step
// that lights its lamps: which signal of which line, where it stands and faces.
#include "Geo/vectores.h"

#include <cstdint>

namespace mulvo::escena::ferrovia
{
	struct SenalVista
	{
		int32_t Linea = 0;     // index in the game mode's line list
		int32_t Indice = 0;    // position in that line's signal list (gaps where signals are left out)
		geo::Vector3f Posicion; // engine cm: the track point beside the signal, formation height
		geo::Vector2f Lado;     // unit, from the track to the mast
		geo::Vector2f Frente;   // unit, towards the trains it protects
		uint8_t Luminosa = 0;
	};
}
