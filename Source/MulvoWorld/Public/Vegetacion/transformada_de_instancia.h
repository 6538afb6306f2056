#pragma once
// A placed plant as the engine transform of its instance: a small tilt from its
// heading (none for ground cover), engine units, scale per mille.
#include "CoreMinimal.h"

namespace mulvo::escena
{
	struct PlantaColocada;
	FTransform transformada_de_instancia(const PlantaColocada& Planta);
}
