#include "Empresas/actividades_disponibles.h"

namespace mulvo::escena
{
	std::vector<ActividadDisponible> actividades_disponibles(const ContextoDeActividades&, int32_t, uint32_t)
	{
		return {};
	}
}
