#pragma once
// A flat six-sided polygon standing across x: the closed end of a body made of
// sections along its length (a carriage, a car).
#include "Geo/vectores.h"

#include <array>

namespace mulvo::escena::geo
{
	struct MallaGeo;

	// Six vertices with the normal (Signo, 0, 0), tangent (1, 0, 0), UVs (y, z) / 100 and the
	// colour; four triangles fanned from the first point, each wound to face Signo along x.
	void anadir_hexagono_lateral(MallaGeo& Malla, const std::array<Vector3f, 6>& Puntos, float Signo, const ColorLineal& Color);
}
