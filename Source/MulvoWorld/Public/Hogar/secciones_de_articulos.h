#pragma once
// The save lines of what the player bought at counters: the articles carried and the units
// bought in the last week, premises by premises.
#include "Jugador/vida_del_jugador.h"

#include <string>
#include <string_view>

namespace mulvo::escena
{
	// One "articulo" line per carried lot, then one "compra_local" line per purchase record; whole lines.
	std::string lineas_de_articulos(const ArticulosDelJugador& Articulos);
	// Takes the two keys (ASCII case ignored); a line of the wrong shape is taken and ignored. An article
	// line adds to the list only for a catalogue article and a count above 0 (same article and day add up).
	bool leer_linea_de_articulos(std::string_view Clave, std::string_view Valor, VidaDelJugador& Vida);
}
