#pragma once
// Thin flat bands on or beside a road (median grass, ditches, works bands,
// earth tracks): one flat quad per segment of a polyline.
#include "Geo/malla_geo.h"
#include "RedVial/linea_de_estructura.h"

namespace mulvo::escena
{
	// SemiAncho either side of the line, every point raised by Alzado; flat across, following
	// the line's heights along. Texture coordinates from the vertex position (one unit per
	// 400 cm, wrapping every 64) so the pattern runs on across segments. Empty for < 2 points.
	geo::MallaGeo cinta_plana(const LineaGeo& Linea, float SemiAncho, float Alzado, const geo::ColorLineal& Color);
}
