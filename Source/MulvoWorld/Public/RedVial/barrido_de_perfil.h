#pragma once
// Every roadside piece of constant cross-section (barriers, screens, bridge
// decks, guardrails) is one profile swept along a line: one flat quad per line
// segment and profile edge, no vertex shared, segments not mitred.
#include "Geo/malla_geo.h"
#include "RedVial/linea_de_estructura.h"

#include <vector>

namespace mulvo::escena
{
	// Perfil: (lateral along S of each segment, height over the line) in cm, an open chain.
	// Each quad faces away from the line (a horizontal edge across the line faces up; one off
	// it up when it runs towards smaller lateral values, down otherwise); u runs over the
	// segment's length in metres, v is the profile height in metres. DosCaras adds a back copy
	// of each quad facing the other way with u and v from 0 to 1. Tangents are left to the caller.
	void barrer_perfil(geo::MallaGeo& Malla, const LineaGeo& Linea, const std::vector<geo::Vector2f>& Perfil,
	                   const geo::ColorLineal& Color, bool DosCaras);
}
