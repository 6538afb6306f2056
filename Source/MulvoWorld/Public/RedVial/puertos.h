#pragma once
// A harbour for every town by the sea: a quay where the sea begins closest to
// the town centre. A pure function of the region, computed once per 32 km
// block and kept in a process-wide cache.
#include "Terreno/municipio.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct PuertoEnCelda
	{
		double X = 0.0; // global mm: the first sea point found
		double Y = 0.0;
		double DirX = 1.0; // from the town centre towards the sea
		double DirY = 0.0;
		std::string Nombre; // "Puerto de " and the town's name

		friend bool operator==(const PuertoEnCelda&, const PuertoEnCelda&) = default;
	};

	// The harbours whose point lies in the 1 km cell (X, Y).
	std::vector<PuertoEnCelda> puertos_de_celda(int64_t X, int64_t Y);
	std::optional<PuertoEnCelda> puerto_del_municipio(const Municipio& Pueblo);
}
