/*
 * Registers MulvoBuild with a factory for the default module, then records its start-up line.
 */
#include "MulvoBuildModule.h"

#include "Objects/Registry.h"

namespace mulvo
{
	void RegistrarModuloMulvoBuild()
	{
		FModuleManager::Get().RegistrarModulo("MulvoBuild", [] { return std::make_unique<FDefaultModuleImpl>(); });
		FRegistroDeArranque::Anotar("modulo MulvoBuild");
	}
}
