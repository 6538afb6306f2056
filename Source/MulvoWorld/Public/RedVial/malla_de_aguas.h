#pragma once
// The flat water surfaces of a road cell: the sea over the whole cell when the
// coast is near, each river starting in the cell as a strip with a disc at its
// source, each lake centred in it as a disc.
#include "Geo/malla_geo.h"

namespace mulvo::escena
{
	struct AguasDeCelda;

	// (OrigenX, OrigenY): world mm to subtract; Base: mm subtracted from every height;
	// (EsquinaX, EsquinaY) and Lado: the sea grid's corner and side in local mm. Positions in
	// engine units (local mm x 0.1), texture coordinates one unit per 4 m; sea first, then each
	// river (strip, then disc), then the lakes. Tangents are left to the caller.
	geo::MallaGeo malla_de_aguas(const AguasDeCelda& Aguas, double OrigenX, double OrigenY, double Base, double EsquinaX, double EsquinaY,
	                             double Lado);
}
