#pragma once
// Which 1 km cells are wanted around the player, and at which detail level.
#include "Geo/aritmetica.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// The key of a wanted or resident cell: cell indices in km and a detail level, 0 the finest.
	struct Celda
	{
		int64_t X = 0;
		int64_t Y = 0;
		uint8_t Nivel = 0;
		bool operator==(const Celda& O) const { return X == O.X && Y == O.Y && Nivel == O.Nivel; }
	};

	struct CeldaAlrededor
	{
		int64_t X = 0;
		int64_t Y = 0;
		uint8_t Nivel = 0;
		int64_t Distancia = 0; // Chebyshev distance in cells from the look-ahead point
	};

	// The cells around (cell x, cell y) for a speed in km/h and a height in m, nearest first; the finest
	// level reaches AlcanceFino cells (0 to 8: 2, 5 x 5 cells, unless the quality level asks for fewer).
	std::vector<CeldaAlrededor> celdas_alrededor(int64_t CeldaX, int64_t CeldaY, int64_t VelocidadX, int64_t VelocidadY, int64_t Altura,
	                                             int64_t AlcanceFino = 2);
	// The same from a position in mm and a velocity in cm/s.
	std::vector<Celda> celdas_deseadas(int64_t Xmm, int64_t Ymm, int64_t Zmm, int64_t VelocidadXcms, int64_t VelocidadYcms);

	// The bits of V at the even positions (bit i to bit 2i).
	uint64_t intercalar_bits(uint32_t V);
	// Z-order key of a cell's indices (the level plays no part).
	uint64_t clave_z_de_celda(const Celda& C);

	// Whether a cell is built at full detail: level 0 within one cell of the player, or one of the listed cells.
	bool es_celda_de_detalle(const Celda& C, int64_t JugadorX, int64_t JugadorY, const std::set<std::pair<int32_t, int32_t>>& CeldasDeDetalle);
}
