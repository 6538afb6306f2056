#pragma once
// The two continuous roadside structures along a polyline: the New Jersey
// concrete barrier of divided roads and the ribbed noise screen on H posts.
#include "Geo/malla_geo.h"
#include "RedVial/linea_de_estructura.h"

namespace mulvo::escena
{
	// Symmetric about the line: 61 cm wide at the foot, 15 at the top, from 5 below to 81 above.
	geo::MallaGeo malla_de_barrera_rigida(const LineaGeo& Linea);
	// A wall from 20 below to 300 above, zigzagging 4 cm deep over lateral 0 to 4, seen from both
	// sides, with a post every 400 cm from its start.
	geo::MallaGeo malla_de_pantalla_acustica(const LineaGeo& Linea);
	// H posts (two flanges across the line, a web along it) from 30 below to 310 above the line,
	// every Paso along it from Primera on; a spacing of 0 or less places none.
	void postes_en_h(const LineaGeo& Linea, float Paso, float Primera, geo::MallaGeo& Malla, const geo::ColorLineal& Color);
}
