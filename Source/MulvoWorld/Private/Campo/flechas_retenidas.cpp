/*
 * Packs drive input into control records; the second function splits one signed push, so -0.4
 * becomes 0 forward and 0.4 back.
 */
#include "Campo/flechas_retenidas.h"

#include <algorithm>

namespace mulvo::escena
{
	FlechasRetenidas flechas_retenidas(float Adelante, float Atras, float Giro, float Segundos)
	{
		return {std::clamp(Adelante, 0.f, 1.f), std::clamp(Atras, 0.f, 1.f), std::clamp(Giro, -1.f, 1.f), Segundos};
	}

	MandosDeMaquina mandos_de_maquina(float F, float S)
	{
		return {std::max(F, 0.f), std::max(-F, 0.f), std::clamp(S, -1.f, 1.f), 0.f};
	}
}
