#pragma once
// The asphalt of a road cell, one mesh with one material: the carriageway
// pieces along their axes (with width, cross slope and a texture running along
// the road, one unit per 17.5 m), then the paved strips, then the junction
// surfaces. Engine units; every vertex white.
#include "Geo/malla_geo.h"

namespace mulvo::escena
{
	struct FranjaDeCalzada;
	struct SuperficieDeCruce;
	struct TramoEnCelda;

	// One piece lifted Elevacion cm: two vertices per sample (the side towards (-dy, dx) raised
	// by the cross slope), normals up, tangents across. Returns its 3-D length in engine units.
	double asfalto_de_tramo(geo::MallaGeo& Asfalto, const TramoEnCelda& Tramo, double Elevacion);
	// A strip up to its shorter edge, 17.7 cm above its points, texture from the positions.
	void asfalto_de_franja(geo::MallaGeo& Asfalto, const FranjaDeCalzada& Franja);
	// A junction fanned from its point to its outline, 17.6 cm up, facing up.
	void asfalto_de_cruce(geo::MallaGeo& Asfalto, const SuperficieDeCruce& Cruce);
}
