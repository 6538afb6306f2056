#pragma once
// The fog over the map sheet's unexplored ground: a coarse grid of about 6 x 6 pixel cells
// marked where an explored 100 m cell falls, softened at the edges, kept while the view holds.
#include "Carta/carta.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace mulvo::ui
{
	// Columns and rows of the fog grid for a sheet: one a 6 pixels, at least 8.
	int32_t columnas_de_niebla(double Pixeles);
	// The key the fog texture is kept for: the view, the grid and the number of explored cells.
	uint64_t clave_de_niebla(const mulvo::escena::EstadoCarta& Estado, int32_t Columnas, int32_t Filas, size_t Explorados);
	// One byte a grid cell (row after row), 1 where an explored cell of the set covers it.
	std::vector<uint8_t> rejilla_de_niebla(const std::unordered_set<uint64_t>& Explorado, const mulvo::escena::VistaDeCarta& Vista, double Ancho, double Alto,
	                                       int32_t Columnas, int32_t Filas);
	// The fog of each cell, 0 clear to 255 deep: marked cells clear, their unmarked neighbours
	// in between by how many of the 3 x 3 around are marked.
	std::vector<uint8_t> suavizar_niebla(const std::vector<uint8_t>& Marcas, int32_t Columnas, int32_t Filas);
}
