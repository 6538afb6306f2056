#pragma once
// Money as the player reads it: pesetas with dots between thousands, euros from 2002.
#include <cstdint>
#include <string>

namespace mulvo::escena
{
	// The digits of |N| with "." before every group of three from the right, "-" in front
	// of a negative number: 1234567 gives 1.234.567. Exact for every int64, the minimum too.
	std::string numero_con_puntos(int64_t N);

	// Pesetas up to 2001 ("1.000 pts"); from 2002 euros with two decimals ("6,01 €").
	std::string texto_de_dinero(int32_t Ano, int64_t Pesetas);
}
