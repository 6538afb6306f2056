#include "arranque.h"

#include "MulvoBuildModule.h"
#include "MulvoCargaModule.h"
#include "MulvoCoreModule.h"
#include "MulvoUIModule.h"
#include "MulvoVehiclesModule.h"
#include "MulvoWorldModule.h"
#include "Objects/Registry.h"

namespace mulvo::arranque
{
	void RegistrarTodo()
	{
		static bool bHecho = false;
		if (bHecho) return;
		bHecho = true;
		RegistrarModuloMulvoCarga();
		RegistrarPaqueteMulvoCore();
		RegistrarNombreDelProyecto();
		RegistrarModuloMulvoCore();
		// The engine's plug-ins register here.
		FRegistroDeArranque::Anotar("plugin EnhancedInput");
		FRegistroDeArranque::Anotar("plugin ProceduralMeshComponent");
		RegistrarTiposDeMulvoWorld();
		RegistrarConsolaDeMulvoWorld();
		RegistrarModuloMulvoVehicles();
		RegistrarModuloMulvoBuild();
		RegistrarTiposDeMulvoUI();
		RegistrarConsolaDeMulvoUI();
	}
}
