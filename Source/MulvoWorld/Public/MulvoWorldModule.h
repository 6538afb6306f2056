#pragma once
// Start-up registration of the world module: its reflected types, its console
// objects and fixed names, and the module itself.
#include "CoreMinimal.h"

namespace mulvo
{
	// Material slot and parameter names, created once at start-up.
	extern FName NombreMadera;
	extern FName NombreHoja;
	extern FName NombreHumedad;
	extern FName NombreCubierta;
	extern FName NombreAlbedoCubierta;
	extern FName NombreRugosidadCubierta;
	extern FName NombreOscurecimientoMojado;

	void RegistrarTiposDeMulvoWorld();
	void RegistrarConsolaDeMulvoWorld(); // console objects, fixed names and the module, file by file
}
