#pragma once
// One streaming pass's plan: which cells to load and drop around the player,
// and whether the moving origin jumps.
#include "MulvoGlobalCoord.h"
#include "Celdas/celdas_deseadas.h"
#include "RedVial/punto_plano.h"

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

	// The cells wanted around a position for a velocity in mm/s, nearest first, the finest level within
	// AlcanceFino cells (the quality level's, AlcanceDeLasCeldasFinas).
	std::vector<Celda> celdas_deseadas_mm(const FMulvoGlobalCoord& Posicion, int64 VelocidadX, int64 VelocidadY, int64 AlcanceFino = 2);

	// Beyond 5 km from the origin on either axis the origin moves to the nearest multiple
	// of 10 km and every resident cell is dropped and wanted again; unless bMover is false,
	// when the plan streams under the origin it has.
	// Adicionales are wanted too (before the others), unless the wanted list holds their cell.
	void plan_de_celdas(PlanDeCeldas& Plan, const FMulvoGlobalCoord& Posicion, int64 VelocidadX, int64 VelocidadY,
		const std::vector<Celda>& Residentes, const FMulvoGlobalCoord& Origen, bool bMover = true, const std::vector<Celda>& Adicionales = {},
		int64 AlcanceFino = 2);

	// Whether the position lies within Margen (mm) of the 5 km bound on either axis, or beyond it,
	// while the velocity (mm/s) on that axis heads outwards; then Siguiente is where the origin will
	// move once the bound is crossed: the nearest multiple of 10 km to the position pushed Margen
	// further out on each such axis.
	bool siguiente_origen(FMulvoGlobalCoord& Siguiente, const FMulvoGlobalCoord& Posicion, int64 VelocidadX, int64 VelocidadY,
		const FMulvoGlobalCoord& Origen, int64 Margen);

	// The 1 km cells a polyline (global mm) passes through, in the order it first enters each, at
	// level 0; a polyline of one point gives its cell.
	std::vector<Celda> celdas_del_recorrido(const std::vector<PuntoPlano>& Recorrido);

	// A route's cells still ahead (from the index Desde on) within Alcance cells of the cell
	// (CeldaX, CeldaY), in route order, each at the level the wanted list gives that distance:
	// 0 within AlcanceFino cells, else 1 (the coarse ground, with its roads).
	std::vector<Celda> celdas_por_delante(const std::vector<Celda>& Recorrido, size_t Desde, int64 CeldaX, int64 CeldaY, int64 Alcance,
		int64 AlcanceFino = 2);

	// The 64-bit key of a cell's x and y (the level plays no part).
	uint64 clave_de_celda_xy(int64 X, int64 Y);
	uint64 clave_de_celda_xy(const Celda& C);
}
