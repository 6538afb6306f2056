#pragma once
// The one street post of the towns: a dark-grey post 520 high with its arm pointing
// along +x, built once on first use (from any thread) and kept for the run.
#include "Geo/vectores.h"

namespace mulvo::escena
{
	namespace geo { struct MallaGeo; }

	const geo::MallaGeo& malla_de_poste_urbano();
	// Where the lamp of a post stood at (X, Y, Z) and turned by Grados (as geo::MallaGeo::AnadirPieza
	// turns it) sheds its light: under the end of its arm.
	geo::Vector3f lampara_de_poste_urbano(float X, float Y, float Z, double Grados);
}
