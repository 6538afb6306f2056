#pragma once
// The village petrol pump's day-by-day state as the morning rounds read it: whether
// it is open and the day its next fuel delivery is due. Until the pump's stock and
// deliveries are kept, the pump is always open and a delivery is due every day.
#include "Hogar/vida_del_jugador.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EstadoDeLaGasolinera
	{
		uint8_t Abierta = 1;
		int32_t DiaDelReparto = 0; // the day the next fuel delivery is due
	};

	EstadoDeLaGasolinera& estado_de_la_gasolinera(EstadoDeLaGasolinera& Salida, int32_t Dia, double Minuto, uint64_t Semilla,
	                                              const std::vector<Repostaje>& Repostajes);
}
