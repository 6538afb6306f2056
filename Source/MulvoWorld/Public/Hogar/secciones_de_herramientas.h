#pragma once
// The save lines of the player's tools and of the land work: the ten tool records and the
// hardware store's recent sales, then the earth stock, the felled trees and the dug holes.
#include "Jugador/vida_del_jugador.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// Days a hardware-store sale is remembered across saves.
	inline constexpr int32_t DiasDeComprasDeFerreteria = 14;

	// "herramientas_iniciadas", one "herramienta" per owned tool, one "ferreteria_compra" per sale
	// of the last 14 days before Hoy; whole lines.
	std::string lineas_de_herramientas(const VidaDelJugador& Vida, int32_t Hoy);
	// Takes the three keys (ASCII case ignored); a line of the wrong shape is taken and ignored.
	bool leer_linea_de_herramientas(std::string_view Clave, std::string_view Valor, VidaDelJugador& Vida);

	// "tierra", one "talado" per felled tree, one "hoyo" per dug hole; whole lines.
	std::string lineas_de_tierra(const VidaDelJugador& Vida);
	bool leer_linea_de_tierra(std::string_view Clave, std::string_view Valor, VidaDelJugador& Vida);
}
