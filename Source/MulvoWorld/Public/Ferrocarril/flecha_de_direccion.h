#pragma once
// The outline of a direction arrow painted on a lane.
#include "RedVial/punto_plano.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Polygons of the arrow from Origen along the unit direction, Longitud long. Bit 0 of
	// Marcas is the straight-on arrow: a shaft of half-width 0.02 L up to 0.76 L and a head
	// 0.07 L either side ending at L. Without bit 0 the list stays empty.
	void flecha_de_direccion(std::vector<std::vector<PuntoPlano>>& Poligonos, PuntoPlano Origen, PuntoPlano Direccion,
	                         uint8_t Marcas, double Longitud);
}
