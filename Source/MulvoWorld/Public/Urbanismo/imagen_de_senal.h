#pragma once
// The painted faces of the junction signs (stop, yield, pedestrian crossing, no
// entry, no traffic) as images: the colour at a point of the unit square and the
// N x N picture sampled from it.
#include "Geo/rotulos.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct ColorDeSenal
	{
		double R = 0, G = 0, B = 0; // sRGB 0-255
	};

	// The smallest signed distance from (U, V) to the lines of a counter-clockwise outline's
	// edges, positive inside; infinity for an outline without edges.
	double distancia_al_contorno(const std::vector<PuntoDeCartel>& Contorno, double U, double V);

	// The face of the shape (0 stop, 1 yield, 2 pedestrian crossing, 3 no entry, 4 ring) at
	// (u, v), v upwards; white for any other shape.
	ColorDeSenal color_de_senal_de_cruce(uint8_t Forma, double U, double V);

	// N x N pixels of 4 bytes (red, green, blue, alpha 255), rows from the top, each the
	// rounded mean of four samples of the face; empty for N below 1.
	std::vector<uint8_t> rejilla_cuadrada(uint8_t Forma, int32_t N);
}
