#pragma once
// The look of a fuel brand's signboard, and the one colour of a brand that
// tints the forecourt of a motorway service area.
#include "Geo/vectores.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	struct AreaDeServicio;
	struct FichaDeRotulo;

	// How a line of stroke lettering is drawn.
	struct EstiloDeTrazo
	{
		double Grosor = 1.0;
		double Inclinacion = 0.0;
		double Anchura = 1.0;
		double Espaciado = 1.3;
		uint8_t Serifas = 0;
		uint8_t Mayusculas = 0;
		uint8_t Tildes = 0;
		uint8_t Halo = 0;
	};

	// Urbanismo/estilos_de_rotulo.h defines another PanelDeRotulo in this namespace; the inline namespace keeps the two apart
	// for the linker (their inline members would otherwise share one name) while code still writes escena::PanelDeRotulo.
	inline namespace paneles_de_marca
	{
		// The panel of a signboard: background treatment, three sRGB colours (background,
		// letters, border), the styles of its two lines and two flags.
		struct PanelDeRotulo
		{
			uint8_t Forma = 0;
			std::array<uint8_t, 3> Color1{};
			std::array<uint8_t, 3> Color2{};
			std::array<uint8_t, 3> Color3{};
			EstiloDeTrazo EstiloTexto;
			EstiloDeTrazo EstiloSubtexto;
			uint8_t Sombra = 0;
			uint8_t Medallon = 0;
		};
	}

	// A brand's panel from the sign's style (its Soporte, the brand's style number 6 to 12;
	// any other gets the plain dark look) and era.
	PanelDeRotulo panel_de_marca(const FichaDeRotulo& Rotulo);

	// The brand colour of a service area in a year: the fuel brand's border colour for the
	// old PETRONAL look, its background colour for every other brand; linear, alpha 1.
	geo::ColorLineal color_de_marca_del_area(const AreaDeServicio& Area, int32_t Anio);
}
