#pragma once
// The oriented boxes of the tolls and service areas, and the square steel
// lattice of the pylons and substation gantries. Boxes take millimetres and
// write engine units; lattices work in engine units throughout. Every vertex
// keeps the normal (0, 0, 1).
#include "Geo/malla_geo.h"

#include <cstdint>

namespace mulvo::escena
{
	struct AreaDeServicio;

	// A box at station S along the area's Avance and O across along its Costado, turned by
	// Giro (radians) from Avance towards Costado, half sizes L along and W across. Its bottom
	// and top (ZB, ZT) are above the area's plane at the station: the box rises with the grade
	// between boxes but stays level itself.
	void caja_en_eje(geo::MallaGeo& Malla, const AreaDeServicio& Area, double S, double O, double L, double W, double ZB, double ZT,
	                 const geo::ColorLineal& Color, double Giro);
	// A box centred at (X, Y) along the unit direction (DX, DY), heights absolute.
	void caja_orientada(geo::MallaGeo& Malla, double X, double Y, double DX, double DY, double L, double W, double ZB, double ZT,
	                    const geo::ColorLineal& Color);

	// A straight square truss from A to B across the unit axes U and V, its half width going
	// from MedioA to MedioB over Secciones sections: per section and corner a chord, a ring
	// bar at the far end and a cross of two diagonals, all 4-sided white bars. Returns the
	// sections built (0 and nothing added when Secciones is below 1).
	int32_t celosia(geo::MallaGeo& Malla, const geo::Vector3f& A, const geo::Vector3f& B, const geo::Vector3f& U, const geo::Vector3f& V,
	                float MedioA, float MedioB, int32_t Secciones, float RadioCordon, float RadioRiostra);
}
