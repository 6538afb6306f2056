#pragma once
// Start-up registration of the core module: its script package, the project name and the module.
namespace mulvo
{
	void RegistrarPaqueteMulvoCore();
	void RegistrarNombreDelProyecto();
	void RegistrarModuloMulvoCore();
}
