#pragma once
// Start-up registration of the interface module and its console variables.
#include "Console/DeferredConsoleVariable.h"

namespace mulvo::consola
{
	extern TDeferredConsoleVariable<int32> CVarDepuracion;
	extern TDeferredConsoleVariable<int32> CVarMapaNorte;
	extern TDeferredConsoleVariable<int32> CVarMapaRadio;
}

namespace mulvo
{
	void RegistrarTiposDeMulvoUI();
	void RegistrarConsolaDeMulvoUI(); // console objects, then the module
}
