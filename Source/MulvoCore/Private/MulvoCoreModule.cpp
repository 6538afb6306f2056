/*
 * Three separate functions enter the core module's struct, the project's name and the module
 * itself in process-wide registries, and each notes what it did through FRegistroDeArranque.
 */
#include "MulvoCoreModule.h"

#include "MulvoGlobalCoord.h"
#include "Objects/Registry.h"

namespace mulvo
{
	void RegistrarPaqueteMulvoCore()
	{
		FRegistroDeClases::Get().RegistrarStruct("/Script/MulvoCore", FMulvoGlobalCoord::StaticStruct());
		FRegistroDeArranque::Anotar("paquete /Script/MulvoCore: MulvoGlobalCoord");
	}

	void RegistrarNombreDelProyecto()
	{
		FApp::SetProjectName("Mulvo");
		FRegistroDeArranque::Anotar("proyecto Mulvo");
	}

	void RegistrarModuloMulvoCore()
	{
		// Only a factory is handed over here: the module object is built when the lambda is
		// called.
		FModuleManager::Get().RegistrarModulo("MulvoCore", [] { return std::make_unique<FDefaultGameModuleImpl>(); });
		FModuleManager::Get().PonerModuloPrimario("MulvoCore");
		FRegistroDeArranque::Anotar("modulo MulvoCore");
	}
}
