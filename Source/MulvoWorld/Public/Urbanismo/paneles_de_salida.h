#pragma once
// The panels of a motorway exit: the roads leaving at the interchange as the signs name
// them, the exit row that lists them, and the advance and exit panels built from it.
#include "Urbanismo/descripcion_de_cartel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// One road leaving at the interchange.
	struct RamaDeSalida
	{
		uint8_t Color = 1;        // plate colour code of the branch's road
		std::string Designacion;  // road number, empty without one
		uint8_t HaciaAutovia = 0; // 1 when the branch's road is a motorway
		std::vector<std::string> Destinos; // nearest first, at most two
		std::array<double, 2> Direccion{}; // unit direction at the junction
		friend bool operator==(const RamaDeSalida&, const RamaDeSalida&) = default;
	};

	// The exit row: blue, the exit arrow on the right, at most three lines: each branch's
	// plate with its first destination; a single branch also lists its further destinations.
	FilaDeCartel fila_de_salida(const std::vector<RamaDeSalida>& Ramas);

	// An exit panel: a band with the distance on the left and the exit symbol with its number
	// on the right, over the exit row when that has lines. At the exit itself (Final) the row
	// is centred and, when no branch leads to a motorway, the panel is white with every
	// destination in capitals.
	DescripcionDeCartel panel_de_salida(const std::string& Numero, const FilaDeCartel& FilaDeSalida, const std::vector<RamaDeSalida>& Ramas,
	                                    const std::string& Distancia, bool Final);

	// A split panel: the same band over the branches' exit row, centred and without its arrow.
	DescripcionDeCartel panel_de_bifurcacion(const std::string& Numero, const std::vector<RamaDeSalida>& Ramas, const std::string& Distancia);
}
