#pragma once
// The leisure activities a town offers on a day, and the sports facilities of its
// ground. Both answer from the town's activity context.
#include "Edificios/lugares_de_ocio.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// What the activity catalogue asks of a town.
	struct ContextoDeActividades
	{
		uint64_t Clave = 0;                 // the municipality key
		int32_t Poblacion = 0;
		uint32_t Servicios = 0;             // the state's services bits
		std::array<uint8_t, 6> Clases = {}; // flags from the kind of site
		std::vector<int32_t> PoblacionPorAno;
	};

	// The activities already available on that day. The activity catalogue has not landed:
	// the list is empty, but it is a list, so the town hall still hangs its notice.
	std::vector<ActividadDisponible> actividades_disponibles(const ContextoDeActividades& Contexto, int32_t Dia, uint32_t Marcas = 0);
}
