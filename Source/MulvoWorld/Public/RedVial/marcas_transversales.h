#pragma once
// Stop and give-way lines across a carriageway: one bar or a row of 800 mm
// dashes with 400 mm gaps, 400 mm thick along the road.
#include "RedVial/punto_plano.h"

#include <array>
#include <vector>

namespace mulvo::escena
{
	// Start and end on the crossing line, then the end and the start moved
	// 400 along the road.
	struct CuadroDeMarca
	{
		std::array<PuntoPlano, 4> Esquinas;
	};

	// U is the road direction; the line runs from P along (U.Y, -U.X), from
	// abscissa Desde to Hasta.
	std::vector<CuadroDeMarca> jalonar_tramo(PuntoPlano P, PuntoPlano U, double Desde, double Hasta, bool Discontinua);
}
