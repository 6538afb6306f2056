#pragma once
// A sign read from both ends: the same content on two single faces looking
// along +x and -x.
#include "Geo/rotulos.h"

#include <vector>

namespace mulvo::escena
{
	// Appends the face at (Desvio, 0, Altura) looking +x, then the one at (-Desvio, 0, Altura) looking -x.
	void rotulo_a_dos_caras(std::vector<RotuloDeTexto>& Rotulos, const FichaDeRotulo& Ficha, float Desvio, float Altura, float Ancho, float AltoDeTexto);
}
