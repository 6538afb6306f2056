#pragma once
// Records and operations of the road network and the street dressing that the
// game mode calls before their own code is in. Each keeps the shape its callers
// rely on and does the least that keeps the world running: no town marks on the road pieces.
#include "Celdas/mallas_de_celda.h"
#include "Celdas/modelo_de_escena.h"
#include "RedVial/alta_tension.h"
#include "RedVial/ejes_de_carreteras.h"
#include "Vegetacion/plantas_de_celda.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	struct TramoDeCalzada;

	// How much a town weighs on a road piece at a point, 0 to 1: the pieces carry no town
	// marks yet, so 0 everywhere.
	double influencia_urbana(const TramoDeCalzada& Tramo, double X, double Y);
}
