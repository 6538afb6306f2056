#pragma once
// One streaming pass's plan: which cells to load and drop around the player,
// and whether the moving origin jumps.
#include "MulvoGlobalCoord.h"
#include "Celdas/celdas_deseadas.h"

#include <vector>

namespace mulvo::escena
{
	struct PlanDeCeldas
	{
		std::vector<Celda> Cargar;    // wanted cells to load, nearest first
		std::vector<Celda> Descargar; // resident cells to drop
		FMulvoGlobalCoord NuevoOrigen;
		bool MoverOrigen = false;
	};

	// The cells wanted around a position for a velocity in mm/s, nearest first.
	std::vector<Celda> celdas_deseadas_mm(const FMulvoGlobalCoord& Posicion, int64 VelocidadX, int64 VelocidadY);

	// Beyond 5 km from the origin on either axis the origin moves to the nearest multiple
	// of 10 km and every resident cell is dropped and wanted again; unless bMover is false,
	// when the plan streams under the origin it has.
	void plan_de_celdas(PlanDeCeldas& Plan, const FMulvoGlobalCoord& Posicion, int64 VelocidadX, int64 VelocidadY,
		const std::vector<Celda>& Residentes, const FMulvoGlobalCoord& Origen, bool bMover = true);

	// Whether the position lies within Margen (mm) of the 5 km bound on either axis, or beyond it,
	// while the velocity (mm/s) on that axis heads outwards; then Siguiente is where the origin will
	// move once the bound is crossed: the nearest multiple of 10 km to the position pushed Margen
	// further out on each such axis.
	bool siguiente_origen(FMulvoGlobalCoord& Siguiente, const FMulvoGlobalCoord& Posicion, int64 VelocidadX, int64 VelocidadY,
		const FMulvoGlobalCoord& Origen, int64 Margen);

	// The 64-bit key of a cell's x and y (the level plays no part).
	uint64 clave_de_celda_xy(int64 X, int64 Y);
	uint64 clave_de_celda_xy(const Celda& C);
}
