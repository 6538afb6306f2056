#pragma once
// The axes the vegetation of a 1 km cell keeps clear of, from the cell's road
// data (gathered on the game thread and handed whole to a background build).
#include "Celdas/mallas_de_celda.h"
#include "Celdas/modelo_de_escena.h"
#include "RedVial/alta_tension.h"
#include "RedVial/ejes_de_carreteras.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Plantas/plantas_de_celda.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mulvo::escena
{
	// Calendar year of a game day: days 0 to 157 are 1996.
	int32_t ano_del_dia(int32_t Dia);

	// Roads of the cell, the road data's zone axes and town axes, the roadside
	// strips, then its power-line corridors. Reads nothing but its arguments, so
	// background builds call it.
	std::vector<EjeVia> ejes_de_celda(const MallaCelda& Malla, const ViasEnCelda& Vias, const GlobalCoord& Origen);
	// The same axes as the background cell builds list them.
	std::vector<EjeVia> ejes_de_la_celda(const MallaCelda& Malla, const ViasEnCelda& Vias, const GlobalCoord& Origen);

	// The strips laid beside one axis for the vegetation (none, one or two, left first).
	void franjas_de_eje(std::vector<EjeVia>& Salida, const EjeVia& Eje, int32_t Ano);
}
