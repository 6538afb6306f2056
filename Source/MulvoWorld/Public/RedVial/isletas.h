#pragma once
// The central island of a roundabout: kerb ring, grass and a tree, following
// the slope of the junction's paved surface; where a road runs straight through,
// two kerbed, grassed circular segments either side of it, without a tree.
#include "Geo/malla_geo.h"
#include "RedVial/punto_mm.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	// A roundabout of the cell's dressing (mm relative to the floating origin).
	struct GlorietaEnCelda
	{
		int32_t X = 0, Y = 0, Z = 0;    // the island's placing point
		int32_t Radio = 0;              // outer radius of the island
		PuntoDeCelda CentroDelContorno; // centre of the junction's paved surface
		std::vector<PuntoDeCelda> Contorno; // outline of that surface with its heights, in order around the centre
		double DirX = 1, DirY = 0;      // unit direction of a road passing through
		int32_t SemiHueco = 0;          // half width of its gap; 0 or less without one
	};

	// Height in cm, relative to the placing point, of the surface under a local point (cm).
	using AlturaDeIsleta = std::function<float(const float&, const float&)>;

	// The paved surface of a roundabout as the fan of triangles from its centre to its outline,
	// extended beyond the outline along each sector; the centre's height where no sector holds
	// the point.
	AlturaDeIsleta altura_de_isleta(const GlorietaEnCelda& Glorieta);

	// Outer radius R in cm; every vertex raised by the height function (none: flat ground).
	geo::MallaGeo isleta_de_glorieta(float Radio, const AlturaDeIsleta& Altura);
	// Cut along the through road (DirX, DirY) leaving SemiHueco cm either side of its line;
	// empty when that leaves less than 60 cm of island (Radio <= SemiHueco + 60).
	geo::MallaGeo isleta_partida(float Radio, float SemiHueco, float DirX, float DirY, const AlturaDeIsleta& Altura);
}
