#pragma once
// The road axes of the regional links: straight lines between the centres of
// two settlement squares, with their cross-section, numbering, province and
// the river and lake crossings along them.
#include "Terreno/carreteras.h"
#include "Geo/coordenada_global.h"
#include "RedVial/eje_via.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The axes of the links of classes 0 to 4 that touch the window (origin
	// frame, bounds inclusive, each axis widened by its half width + 3 m).
	std::vector<EjeVia> ejes_de_carreteras(const std::vector<TramoDeCarretera>& Tramos, const GlobalCoord& Origen, int64_t XMin,
		int64_t YMin, int64_t XMax, int64_t YMax);

	// The river and lake crossings of a straight axis given in world mm;
	// X and Y come out relative to (OX, OY), Z stays a world height.
	std::vector<PuenteDeEje> puentes_del_tramo(double X0, double Y0, double Z0, double X1, double Y1, double Z1, double OX, double OY);

	// Window bound that takes every axis.
	inline constexpr int64_t SinLimite = int64_t(1) << 50;

	// Whether the axis's box, grown by Margen on every side, meets the window (bounds inclusive).
	inline bool eje_en_la_ventana(const EjeVia& E, int64_t XMin, int64_t YMin, int64_t XMax, int64_t YMax, int64_t Margen)
	{
		return std::max(E.X0, E.X1) >= XMin - Margen && std::min(E.X0, E.X1) <= XMax + Margen && std::max(E.Y0, E.Y1) >= YMin - Margen &&
		       std::min(E.Y0, E.Y1) <= YMax + Margen;
	}
}
