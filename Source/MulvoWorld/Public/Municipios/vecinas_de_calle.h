#pragma once
// How far a town street is cut back where another street crosses it.
#include <cstdint>

namespace mulvo::escena
{
	struct Municipio;

	// The greater carriageway half-width of the crossing street that meets the street
	// (line, orientation) at along coordinate block x 10,000: of its two pieces on
	// either side of the crossing.
	float medida_mayor_entre_vecinas(const Municipio& M, int64_t Linea, uint8_t Orientacion, int64_t Manzana);
}
