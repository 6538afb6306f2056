/*
 * Writes a minute count as a clock time within its day: 1505 gives "1:05".
 */
#include "Calendario/hora_en_texto.h"

namespace mulvo::escena
{
	std::string hora_en_texto(int32_t M)
	{
		const int32_t Minuto = M % 60;
		std::string T = std::to_string(M / 60 - (M / 1440) * 24) + ":";
		if (Minuto < 10) T += "0";
		return T + std::to_string(Minuto);
	}
}
