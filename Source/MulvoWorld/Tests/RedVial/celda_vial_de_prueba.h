#pragma once
// A flat near cell (3, -2) under the origin 0 with a national road crossing it
// from west to east at y = -1,500 km + 0.5 km, for the road cell tests.
#include "RedVial/eje_via.h"
#include "RedVial/ejes_de_prueba.h"
#include "RedVial/red_enlazada.h"
#include "Vegetacion/celdas_de_prueba.h"

#include <vector>

namespace mulvo::prueba
{
	inline constexpr int64_t CeldaVialX = 3, CeldaVialY = -2;
	inline constexpr int64_t BordeX = 3031250, BordeY = -1968750; // the first sample

	inline MallaCelda celda_vial_llana(uint8_t Nivel = 0, int64_t X = CeldaVialX, int64_t Y = CeldaVialY)
	{
		return celda_sintetica(X, Y, {0, 0, 0}, Nivel, Nivel == 0 ? 10 : 1, [](int64_t, int64_t) { return 0; },
		                       [](int64_t, int64_t) { return std::uint8_t(0); });
	}

	inline std::vector<EjeVia> ejes_de_la_celda_vial()
	{
		return {escena::prueba::Eje(2500000, -1500000, 4500000, -1500000, 1, 77)};
	}
}
