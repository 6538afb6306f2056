#pragma once
// The ground of a held cell at a point: the height on the triangles of its
// sample grid, and the climate zone and road relation of the nearest sample.
#include "Terreno/suelo_de_celda.h"

#include <cstdint>

namespace mulvo::escena
{
	// A node of the cell's height grid as the road dressing reads it: how a road shapes the
	// ground there and the biome under it.
	struct NodoDeTerreno : MuestraDeTerreno
	{
		TerrenoDeVia Terreno() const { return Via; }
		std::uint8_t Bioma() const { return Clima; }
	};

	struct AlturaEnCelda
	{
		std::uint8_t Encontrada = 0;
		std::int32_t Altura = 0; // mm relative to the origin
		std::uint8_t Bioma = 0;  // climate zone of the nearest sample
		std::uint8_t Terreno = 0; // TerrenoDeVia of the nearest sample
		std::int64_t Pendiente = 0; // per mille
	};

	// x and y in mm relative to the origin; nothing found off the grid (every field 0).
	AlturaEnCelda altura_en_celda(const MallaCelda& Celda, std::int64_t X, std::int64_t Y);
}
