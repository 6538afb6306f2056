#pragma once
// The roads' steel guardrail (W-beam, "bionda"): its swept profile and its posts,
// and the sideways viewpoint of a piece built along a polyline.
#include "Geo/malla_geo.h"
#include "RedVial/linea_de_estructura.h"
#include "RedVial/vistas_de_piezas.h"

#include <vector>

namespace mulvo::escena
{
	// 17 points (lateral, height) in cm: the beam from 40 to 71 above the line, two waves from
	// 7 out to 15.3; Lado (-1 or +1) puts it on the right or the left, any other value scales it.
	std::vector<geo::Vector2f> perfil_de_bionda(float Lado);

	// A post every 400 cm along the line from its start (flanges, web and spacer blocks as
	// bottomless boxes). Lado: the side of the beam, 0 for a beam on both sides.
	void postes_de_bionda(geo::MallaGeo& Malla, const LineaGeo& Linea, float Lado, const geo::ColorLineal& Color);

	// Registers one viewpoint of the kind at the middle of the line's middle segment, looking
	// along its left normal times Escala (the guardrail's side); nothing for fewer than 2 points.
	void vista_de_polilinea(TipoDePieza Tipo, const LineaGeo& Linea, double Escala);
}
