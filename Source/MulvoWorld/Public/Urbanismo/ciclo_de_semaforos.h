#pragma once
// The traffic-light phases of a town's lens materials at a world time. The lenses
// come with the street dressing; until then there is nothing to light.
#include "CoreMinimal.h"

class UMaterialInstanceDynamic;

namespace mulvo::escena
{
	void ciclo_de_semaforos(const TArray<UMaterialInstanceDynamic*>& Lentes, double Segundos);
}
