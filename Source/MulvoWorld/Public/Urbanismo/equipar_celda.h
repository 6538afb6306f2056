#pragma once
// The roadside dressing of one near road cell: the carriageway runs sampled
// inside the cell with their heights and cross slopes, the tunnel portals, the
// roundabouts, the junction surfaces and their painted lines, the day's
// incidents; then the passes that add lanes, tolls, areas, barriers, works and
// signs. It depends on its arguments only, so a worker and the game thread
// dressing the same cell get the same record.
#include "Celdas/mallas_de_celda.h"
#include "Urbanismo/red_de_celda.h"
#include "RedVial/red_enlazada.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Clears Salida and fills it; detail levels above 1 and cells without samples stay empty.
	RedDeCelda& equipar_celda(RedDeCelda& Salida, const MallaCelda& Malla, const RedDeCeldaEntrada& Red, const std::vector<ZonaUrbana>& Zonas);
	RedDeCelda equipar_celda(const MallaCelda& Malla, const RedDeCeldaEntrada& Red, const std::vector<ZonaUrbana>& Zonas);

	// Drops the kilometre posts and the signs (exit numbers in the gore aside) within 800 mm of
	// a paved strip, then those standing on a carriageway.
	void limpiar_senales_y_hitos(RedDeCelda& Salida, const RedDeCeldaEntrada& Red);

	// The calendar year of the dressing: 1996 before day 0.
	int32_t ano_del_vestido(int32_t Dia);
}
