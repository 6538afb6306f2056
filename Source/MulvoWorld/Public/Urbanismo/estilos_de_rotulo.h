#pragma once
// The look of a signboard from its design: background treatment, three colours, the stroke
// styles of its two lines, shadow and medallion; and the line drawings signboards may carry
// beside their lettering. Both are pure functions: equal designs always look alike.
#include "Geo/rotulos.h"
#include "Texto/trazos_de_texto.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// Field names of a signboard design, as the look and painting use them: the kind is
	// FichaDeRotulo::Clase, the era Epoca, the finish Soporte, the colour pick Variante, the second
	// line Linea2; the caller's colours are ColoresPropios[0..2] and [3..5], used when [6] is set.
	struct PanelDeRotulo
	{
		uint8_t Fondo = 8;            // 0 speckled ... 10 plain with a thin ring; 2, 3 and 4 glow at night
		uint8_t ColorFondo[3] = {};   // sRGB
		uint8_t ColorLetra[3] = {};
		uint8_t ColorMarco[3] = {};
		EstiloDeTrazos EstiloTexto;
		EstiloDeTrazos EstiloSubtexto;
		uint8_t Sombra = 0;
		uint8_t Medallon = 0;
	};

	PanelDeRotulo panel_de_rotulo(const FichaDeRotulo& Diseno);
	// The brand boards by finish (6 and above): colours, with the lit look.
	PanelDeRotulo estilo_de_marca(uint8_t Acabado, uint8_t Variante);
	// Whether a signboard glows at night: a lit flag sign (kind 1, finish 1) or a lit look.
	bool rotulo_luminoso(const DisenoDeRotulo& Diseno);

	// The drawing of pictogram 1 ... 52 as (polyline text, stroke width) pairs in a 10 x 10 box,
	// y up; nothing for 0 and above 52.
	std::vector<std::pair<std::string_view, double>> pictograma(uint8_t Numero);
	inline std::vector<std::pair<std::string_view, double>> pictograma_de_rotulo(uint8_t Numero) { return pictograma(Numero); }
}
