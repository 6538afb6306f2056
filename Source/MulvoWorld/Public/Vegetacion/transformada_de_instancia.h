#pragma once
// A placed plant as the engine transform of its instance: a small tilt from its
// heading (none for ground cover), engine units, scale per mille.
#include "CoreMinimal.h"

namespace mulvo::escena
{
	struct PlantaColocada;
	FTransform transformada_de_instancia(const PlantaColocada& Planta);
	// Whether the grass tuft standing at (x, y) (cm) is laid when only that share of them is (0 to 1):
	// a draw fixed by the place, so that a tuft laid at a share is laid at every larger one.
	bool tomar_mata(double X, double Y, float Densidad);
}
