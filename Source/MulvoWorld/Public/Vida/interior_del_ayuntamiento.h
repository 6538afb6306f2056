#pragma once
// The register room of a town hall: one mesh of coloured boxes, where the player waits
// and where the first window serves.
#include "Geo/malla_geo.h"

#include <cstdint>

namespace mulvo::escena
{
	struct InteriorDelAyuntamiento
	{
		geo::MallaGeo Malla;                     // cm from the hall's floor point; the door at -y, the counter at +y
		float Espera[3] = {0.f, -380.f, 0.f};   // where the player waits
		float Ventanilla[2] = {0.f, 180.f};     // where the player stands when served
		int32_t Ventanillas = 1;                // 1 to 6
	};

	InteriorDelAyuntamiento interior_del_ayuntamiento(int32_t Ventanillas, uint64_t Semilla);
}
