#pragma once
// What the renderer reads of the quality levels' own settings (the grass's and plants' distances).
#include "CoreMinimal.h"

class UInstancedStaticMeshComponent;

// How far the component's instances are drawn, in cm (0: however far): its own end cull distance
// times the level's factor for its kind of detail, plants also within r.Plantas.Hasta.
double CorteDeInstancias(const UInstancedStaticMeshComponent& C);

void RegistrarNivelesDeCalidad();
