#include "arranque.h"

#include "Consola/MulvoComandos.h"
#include "MulvoBuildModule.h"
#include "MulvoCargaModule.h"
#include "MulvoCoreModule.h"
#include "MulvoUIModule.h"
#include "MulvoVehiclesModule.h"
#include "MulvoWorldModule.h"
#include "Objects/Registry.h"
#include "Render/Renderer.h"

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
		FRenderizador::RegistrarVariables();
		RegistrarVariablesDeDibujo();
		RegistrarTiposDeMulvoWorld();
		RegistrarConsolaDeMulvoWorld();
		// After a module's own tables: a stand-in for each of its commands whose work has not landed.
		consola::RegistrarPendientes(false);
		RegistrarModuloMulvoVehicles();
		RegistrarModuloMulvoBuild();
		RegistrarTiposDeMulvoUI();
		RegistrarConsolaDeMulvoUI();
		consola::RegistrarPendientes(true);
	}
}
