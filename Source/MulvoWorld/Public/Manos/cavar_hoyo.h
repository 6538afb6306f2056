#pragma once
// Deepening a dug hole by hand: the shovel takes 3 baskets of earth a use, the pick 2 (and turns
// things up four times in ten), the hoe 1; 4 cm a basket, down to 120 cm.
#include "Hogar/vida_del_jugador.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	inline constexpr int32_t HondoMaximoDeHoyo = 120;

	struct ResultadoDeCavar
	{
		bool bCavado = false;
		int32_t Unidades = 0;
		bool bHallazgo = false;
		bool bLleno = false; // the hole cannot go deeper
	};

	// Tools by their row of the tools table: 3 shovel, 4 pick, 5 hoe; others dig nothing. The hole at
	// exactly (X, Y) is added when there is none.
	ResultadoDeCavar cavar_hoyo(std::vector<Hoyo>& Hoyos, int64_t X, int64_t Y, int32_t Herramienta, int32_t Hoy);
}
