#pragma once
// The sports facilities a town's ground has on a day: football pitch, fronton,
// summer pool, tennis, padel, then the artificial turf and the summer season.
#include "Empresas/actividades_disponibles.h"

#include <array>
#include <cstdint>

namespace mulvo::escena
{
	// Flags 0-4: that leisure place has opened in the town by the day; 5: the artificial
	// turf, from a year drawn from the town's id (2004 to 2012); 6: the summer season.
	std::array<uint8_t, 7> instalaciones_del_dia(const OcioDelMunicipio& Contexto, int32_t Dia, const RegistroDelCurso* Curso = nullptr);
}
