/*
 * Returns seven zeros whatever its two arguments are.
 */
#include "Ferrocarril/instalaciones_del_dia.h"

namespace mulvo::escena
{
	std::array<uint8_t, 7> instalaciones_del_dia(const OcioDelMunicipio&, int32_t)
	{
		return {};
	}
}
