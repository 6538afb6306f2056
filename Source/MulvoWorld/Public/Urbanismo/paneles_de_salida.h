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

	// The destination row of a split: the exit row of the branches, centred and without its arrow.
	FilaDeCartel fila_de_destinos(const std::vector<RamaDeSalida>& Ramas);

	// The panels of an exit: a band with the given text (the distance) on the left and the exit
	// symbol with its number on the right, over a row of destinations when that has lines.

	// Before and at a split: the band over the branches' destination row (fila_de_destinos).
	struct cartel_de_salida
	{
		const std::string* Numero = nullptr;
		const std::vector<RamaDeSalida>* Ramas = nullptr;
		DescripcionDeCartel operator()(const std::string& Texto) const;
	};

	// Before and at an exit: the band over a copy of the exit row. At the exit itself
	// (bEnLaSalida) the row is centred and, when no branch leads to a motorway, the panel is
	// white with every destination in capitals.
	struct cartel_de_enlace
	{
		const std::string* Numero = nullptr;
		const FilaDeCartel* Fila = nullptr;
		const std::vector<RamaDeSalida>* Ramas = nullptr;
		DescripcionDeCartel operator()(const std::string& Texto, bool bEnLaSalida) const;
	};

	// The two panels as plain calls: the exit's (the distance text, at the exit itself when
	// en_la_salida) and the split's.
	inline DescripcionDeCartel panel_de_salida(const std::string& Numero, const FilaDeCartel& Fila, const std::vector<RamaDeSalida>& Ramas,
	                                           const std::string& Distancia, bool en_la_salida)
	{
		return cartel_de_enlace{&Numero, &Fila, &Ramas}(Distancia, en_la_salida);
	}
	inline DescripcionDeCartel panel_de_bifurcacion(const std::string& Numero, const std::vector<RamaDeSalida>& Ramas, const std::string& Distancia)
	{
		return cartel_de_salida{&Numero, &Ramas}(Distancia);
	}
}
