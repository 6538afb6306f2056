#pragma once
// Where a plant may stand, and the small ground-cover plants of one 15.625 m
// sample. Pure functions of the seed and the coordinates.
#include "Geo/coordenada_global.h"
#include "Plantas/plantas_de_celda.h"

namespace mulvo::escena
{
	// Whether a plant of that kind may stand at (x, y), mm relative to the origin; on success the
	// candidate gets kind, climate, position, height, and variant, heading and scale from the hash.
	bool sitio_libre_para_planta(const MallaCelda& Celda, std::uint8_t Tipo, std::uint64_t Hash, std::int64_t X, std::int64_t Y,
	                             const std::vector<Claro>& Claros, const std::vector<EjeVia>& Ejes, PlantaColocada& Planta);
	// The axes, in order, that sitio_libre_para_planta could meet for some point within Radio of
	// (x, y): for every such point it answers the same from these alone.
	std::vector<EjeVia> ejes_para_plantas(const std::vector<EjeVia>& Ejes, double X, double Y, double Radio);
	// The ground-cover plants (kind 4) of sample (sx, sy), which covers global x from sx x 15,625 mm.
	std::vector<PlantaColocada> plantas_de_muestra(const MallaCelda& Celda, const mulvo::GlobalCoord& Origen, std::int64_t Sx,
	                                               std::int64_t Sy, std::uint64_t Semilla, const std::vector<Claro>& Claros,
	                                               const std::vector<EjeVia>& Ejes);
}
