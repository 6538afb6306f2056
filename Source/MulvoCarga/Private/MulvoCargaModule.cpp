#include "MulvoCargaModule.h"

namespace mulvo
{
	void RegistrarModuloMulvoCarga()
	{
		FModuleManager::Get().RegistrarModulo("MulvoCarga", [] { return std::make_unique<FMulvoCargaModule>(); });
		FRegistroDeArranque::Anotar("modulo MulvoCarga");
	}
}
