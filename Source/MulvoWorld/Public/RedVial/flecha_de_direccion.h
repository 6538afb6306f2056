#pragma once
// The outline of a direction arrow painted on a lane.
#include "RedVial/punto_plano.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// Polygons of the arrow from Origen along the unit direction, Longitud long: the shaft
	// (half-width 0.02 L, 0.76 L long with the straight head, else 0.55 L), the straight head
	// for bit 0 of Marcas (0.07 L either side, ending at L), then a 45-degree branch with its
	// head for bit 2 (left) and for bit 1 (right). Marcas 0 gives no polygons.
	void flecha_de_direccion(std::vector<std::vector<PuntoPlano>>& Poligonos, PuntoPlano Origen, PuntoPlano Direccion,
	                         uint8_t Marcas, double Longitud);
}
