#pragma once
// The one street lamp of the towns and the new streets: a dark-grey lamp 520 high with its arm
// pointing along +x and a warm lens under its head, built once on first use (from any thread) and
// kept for the run.
#include "Geo/vectores.h"

namespace mulvo::escena
{
	namespace geo { struct MallaGeo; }

	const geo::MallaGeo& malla_de_poste_urbano();
	// Where a lamp stood at (X, Y, Z) and turned by Grados (as geo::MallaGeo::AnadirPieza turns it)
	// sheds its light: just under its lens.
	geo::Vector3f lampara_de_poste_urbano(float X, float Y, float Z, double Grados);
}
