#pragma once
// The road data of one 1 km cell, gathered on the game thread and handed whole
// to a background build, and the axes the vegetation of the cell keeps clear of.
#include "Escena/enlaces_provisionales.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct ViasDeCelda
	{
		std::vector<TramoDeCarretera> Tramos; // regional links around the cell
		std::vector<EjeVia> EjesDeZonas;      // zones beside the regional roads
		std::vector<EjeVia> EjesDePueblos;    // streets of the built towns
		std::vector<EjeVia> Corredores;       // overhead power lines, class 8
		int32_t Ano = 1996;
	};

	// Calendar year of a game day: days 0 to 157 are 1996.
	int32_t ano_del_dia(int32_t Dia);

	// Roads of the cell, zone axes, town axes, roadside strips, power-line
	// corridors, in that order. Reads nothing but its arguments, so background builds call it.
	std::vector<EjeVia> ejes_de_celda(const MallaCelda& Malla, const ViasDeCelda& Vias, const GlobalCoord& Origen);

	// The strips laid beside one axis for the vegetation (none, one or two, left first).
	void franjas_de_eje(std::vector<EjeVia>& Salida, const EjeVia& Eje, int32_t Ano);
}
