#pragma once
// The portal where a road enters a tunnel, in its own frame: +x out of the
// tunnel along the approach, the opening in the plane x = 120 to 130 across
// y = -h to h (h = the road's half width + 150), z = 0 the road at the portal.
#include "Geo/malla_geo.h"

namespace mulvo::escena
{
	// Legs, splayed wing walls falling towards the approach, lintel, cornice, the opening's
	// frame, and a dark box behind it for the bore. SemiAnchoDeVia in cm.
	geo::MallaGeo malla_de_boquilla(float SemiAnchoDeVia);
}
