#pragma once
// The home village's small jobs of a day, made by the weather of the day before:
// a tree across a path, tiles off a roof, snow at an old neighbour's door, a blocked ditch.
#include "Aldea/labor_de_campo.h"
#include "Terreno/tiempo_del_dia.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct Encargo
	{
		int32_t id = 0;     // day × 8 + kind
		uint8_t tipo = 0;   // 0 fallen tree, 1 fallen tiles, 2 snow at the door, 3 blocked ditch
		int32_t dia = 0;    // offered on
		int32_t hasta = 0;  // last day it can be done
		int32_t quien = -1; // the household that asks; -1 the council
		int64_t x = 0, y = 0; // mm, village frame
		LaborDeCampo clase = LaborTalar; // the labour it takes
		int32_t cantidad = 0;
		int32_t pago = 0;   // pesetas when done
		int32_t lena = 0;   // firewood the player keeps
		std::string_view peticion;
		std::string_view gracias;
	};

	// "arbol caido en el camino", ...; empty past kind 3.
	std::string_view nombre_de_encargo(uint8_t Tipo);
	inline std::string_view nombre_de_situacion(uint8_t Tipo) { return nombre_de_encargo(Tipo); }
	// The jobs of that day, in the order of the four kinds. DiaDelAno 0-364.
	std::vector<Encargo> encargos_del_dia(uint64_t Semilla, int32_t Dia, int32_t DiaDelAno);
	// The same from the weather of the day before and of the day.
	std::vector<Encargo> encargos_con_tiempo(uint64_t Semilla, int32_t Dia, const TiempoDelDia& Ayer, const TiempoDelDia& Hoy);
}
