#pragma once
// The one lamp post of the road network (a 12 m mast with two arms along +-y,
// its foot at the origin, centimetres) and a cable hanging between two points.
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	// Millimetres; the sag is how far the middle hangs below the straight line.
	struct CableColgante
	{
		double X0 = 0.0, Y0 = 0.0, Z0 = 0.0;
		double X1 = 0.0, Y1 = 0.0, Z1 = 0.0;
		double Flecha = 0.0;
		float Radio = 0.0f;
		int32_t Material = -1; // the road cell's material the wire is drawn in; -1 the cable material

		friend bool operator==(const CableColgante&, const CableColgante&) = default;
	};
	// A wire of a line between two supports: ends, sag, thickness and material.
	using HiloDeLinea = CableColgante;

	geo::MallaGeo malla_de_farola_doble();
	// The lamp built once for the whole run (thread-safe on first use); every placement copies it.
	const geo::MallaGeo& farola_doble();
	// Where the two lamps of a post with its foot at Pie, turned by Grados (as geo::MallaGeo::AnadirPieza
	// turns it), shed their light: just under each lamp head, at the ends of the arms.
	std::array<geo::Vector3f, 2> lamparas_de_farola_doble(const geo::Vector3d& Pie, double Grados);

	// Segmentos five-sided bars along the parabola of the sag, radius at least 6 mm; empty for
	// Segmentos below 1. Tangents are left as written.
	geo::MallaGeo malla_de_cable(const CableColgante& Cable, int32_t Segmentos);
}
