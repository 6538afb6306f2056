#include "Edificios/interior_de_local.h"

#include <algorithm>

namespace mulvo::escena
{
	ClaseDeInterior clase_de_interior(TipoDeLocal Tipo)
	{
		using C = ClaseDeInterior;
		switch (Tipo)
		{
		case 0: case 1: case 5: case 37: return C::Alimentacion;
		case 2: return C::Panaderia;
		case 3: return C::Carniceria;
		case 4: return C::Pescaderia;
		case 6: case 7: case 8: case 26: case 32: return C::Bar;
		case 9: return C::Farmacia;
		case 10: return C::Estanco;
		case 11: case 36: return C::Peluqueria;
		case 18: case 23: case 27: case 29: case 35: case 38: return C::Oficina;
		case 28: return C::Gimnasio;
		case 20: case 22: return C::Cabinas;
		case 39: return C::Recreativos;
		case 40: return C::Bolera;
		case 41: return C::Polideportivo;
		case 42: return C::Piscina;
		default: return C::Tienda;
		}
	}

	PaletaDeInterior paleta_de_interior(uint8_t Epoca, ClaseDeInterior Clase)
	{
		// suelo, paredes, mueble, encimera by era; the first two eras share their fittings.
		static constexpr uint8_t Colores[6][4][3] = {
			{{170, 160, 146}, {232, 226, 210}, {92, 60, 38}, {84, 56, 36}},
			{{170, 160, 146}, {232, 226, 210}, {92, 60, 38}, {84, 56, 36}},
			{{150, 96, 60}, {236, 220, 180}, {200, 150, 70}, {170, 120, 60}},
			{{200, 196, 188}, {244, 244, 240}, {236, 236, 236}, {200, 200, 204}},
			{{120, 120, 124}, {240, 238, 232}, {70, 74, 82}, {190, 190, 194}},
			{{176, 146, 110}, {236, 232, 224}, {40, 40, 42}, {196, 166, 126}},
		};
		const auto& E = Colores[std::min<uint8_t>(Epoca, 5)];
		const auto color = [](const uint8_t (&C)[3]) { return geo::color_lineal(C[0], C[1], C[2]); };
		PaletaDeInterior P{color(E[0]), color(E[1]), color(E[2]), color(E[3]), geo::color_lineal(236, 234, 228)};
		if (Clase == ClaseDeInterior::Carniceria || Clase == ClaseDeInterior::Pescaderia || Clase == ClaseDeInterior::Farmacia)
			P.paredes = geo::color_lineal(246, 248, 248);
		return P;
	}
}
