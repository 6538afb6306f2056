#pragma once
// The driver's desk of a train cab (desk, dials, levers, side walls and window
// frame, in four styles), its gauge needles, and the train camera views: their
// names, the automatic sequence and how the outside views frame the train.
#include "Geo/malla_geo.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	// A gauge dial: the centre of its face in the cab frame and the needle's length.
	struct EsferaDeIndicador
	{
		float x = 0, y = 0, z = 0;
		float radio = 6;
	};

	// Cab frame: x forward with the windscreen at x = 0, y across from -w to w, z up, floor at z = h.
	struct PupitreDeTren
	{
		geo::MallaGeo malla;
		EsferaDeIndicador esfera_de_velocidad, esfera_de_frenos, esfera_de_traccion;
		float ojo[3] = {0, 0, 0}; // the driver's eye point
		geo::ColorLineal color_de_agujas{0.02f, 0.02f, 0.02f, 1.f};

		PupitreDeTren() = default;
	};

	// Camera views of a train, 0-8; any other value is "Automatica".
	std::string_view nombre_de_vista_del_tren(uint8_t Vista);
}

namespace mulvo::escena::geo
{
	// Desk kinds: 0 steam, 1 older stock, 2 intermediate, 3 modern with screens.
	PupitreDeTren malla_de_pupitre(uint8_t Tipo, float W, float H);
	// One needle on a dial at Grados clockwise from straight up, Factor of the dial's radius long.
	void aguja_de_indicador(MallaGeo& M, const EsferaDeIndicador& Esfera, double Grados, const ColorLineal& Color, float Factor);
}

namespace mulvo::escena::ferrovia
{
	// A camera and the point it looks at, in the train body's frame (x to the front, origin at
	// the body's centre, z up from the rail).
	struct EncuadreDeVista
	{
		float camara[3] = {0, 0, 0};
		float mira[3] = {0, 0, 0};
	};

	// The automatic sequence: 1, 2, 0, 4, 6, 3, 5, twelve seconds each.
	uint8_t vista_automatica(double Segundos);
	// Largo and Alto of the train body, cm; Reloj the view's clock, s.
	EncuadreDeVista encuadre_de_vista(uint8_t Vista, float Largo, float Alto, double Reloj);
}
