#pragma once
// The plates of the traffic signs: five outlines in the unit square and, for
// each sign kind, its outline, plate size, post height and number of posts.
#include "Geo/rotulos.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct FormaDeSenal
	{
		std::vector<PuntoDeCartel> Contorno; // unit square, x right, y up, counter-clockwise; empty for none
		float Ancho = 60.f; // cm
		float Alto = 60.f;
		float AlturaDePoste = 150.f;
		int32_t Postes = 1;
	};

	// 0 octagon, 1 triangle apex down, 2 square, 3 and 4 circle of 32 points; empty above 4.
	std::vector<PuntoDeCartel> contorno_de_senal(uint8_t Forma);

	// The plate of a sign kind (0 to 43; any other kind gets the plain default plate).
	// Grande picks the larger size where the kind has two.
	FormaDeSenal forma_de_senal(uint8_t Tipo, bool Grande);
}
