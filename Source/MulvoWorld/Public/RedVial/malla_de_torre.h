#pragma once
// Lattice steel pylons of the high-voltage lines (0 the steelwork, 1 the
// insulator discs) and the substation at the end of a run (0 the gravel pad,
// 1 fence, gantry and rods, 2 the transformers, 3 discs and bushings).
#include "Geo/malla_geo.h"

#include <array>

namespace mulvo::escena
{
	struct ApoyoEnCelda;
	struct SubestacionEnCelda;

	struct MallasDeTorre
	{
		std::array<geo::MallaGeo, 2> Mallas;
	};

	struct MallasDeSubestacion
	{
		std::array<geo::MallaGeo, 4> Mallas;
	};

	// Discs on an insulator string of that length (engine units): at least one.
	int32_t discos_de_aislador(float Largo);

	// Posicion and Suelo in engine units; legs reach down to a ground below the foot.
	MallasDeTorre& malla_de_torre(MallasDeTorre& Salida, const ApoyoEnCelda& Apoyo, const geo::Vector3f& Posicion, float Suelo);
	MallasDeSubestacion& malla_de_subestacion(MallasDeSubestacion& Salida, const SubestacionEnCelda& Subestacion, const geo::Vector3f& Punto);
}
