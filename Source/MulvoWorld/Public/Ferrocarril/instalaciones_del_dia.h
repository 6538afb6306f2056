#pragma once
// The sports facilities a town's ground has on a day: football pitch, fronton,
// summer pool, tennis, padel, then the artificial turf and the summer season.
#include "Empresas/actividades_disponibles.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	// Until the facilities' dates of the activity table land, no facility stands (all
	// seven flags clear), so the town draws no sports ground.
	std::array<uint8_t, 7> instalaciones_del_dia(const OcioDelMunicipio& Contexto, int32_t Dia);
}
