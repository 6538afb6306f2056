#pragma once
// A run of cars of a train put into the world as one body with its lettering.
#include "CoreMinimal.h"
#include "Ferrocarril/material_rodante.h"
#include "Framework/World.h"

#include <string_view>

class AMulvoCuerpo;

namespace mulvo::escena
{
	// Cars Primero to Fin (exclusive, -1 the end of the train) spawned at the identity transform;
	// Origen and Destino are the texts of the boards. Null when the engine does not spawn it.
	AMulvoCuerpo* lanzar_cuerpo_de_tren(UWorld* Mundo, const FActorSpawnParameters& Parametros, const FormacionDeTren& Formacion,
		std::string_view Origen, std::string_view Destino, uint8 Estilo, int32 Primero, int32 Fin);
}
