/*
 * Registers a default module implementation under a fixed name, then records that in the start-up
 * log.
 */
#include "MulvoVehiclesModule.h"

#include "Objects/Registry.h"

namespace mulvo
{
	void RegistrarModuloMulvoVehicles()
	{
		FModuleManager::Get().RegistrarModulo("MulvoVehicles", [] { return std::make_unique<FDefaultModuleImpl>(); });
		FRegistroDeArranque::Anotar("modulo MulvoVehicles");
	}
}
