#pragma once
// The waters a road cell draws: the rivers that start in it, the lakes
// centred in it, taken from its block's waters, and whether the sea is near.
#include "Terreno/aguas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct AguasDeCelda
	{
		std::vector<TramoDeRio> Rios; // a river is drawn by the cell of its first point only
		std::vector<Lago> Lagos;
		bool JuntoAlMar = false;
	};

	AguasDeCelda aguas_de_celda(int64_t CX, int64_t CY);
	// Sea at one of the nine km nodes around the cell's corner node.
	bool costa_de_celda(int64_t CX, int64_t CY);
	// The point (mm, rounded to the nearest mm) lies in the 1 km cell (CX, CY).
	bool en_la_celda(double X, double Y, int64_t CX, int64_t CY);
}
