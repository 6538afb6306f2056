#pragma once
// Sections of a component from a sign accumulator, each with its material, and the
// lens materials that the traffic-light animation drives.
#include "CoreMinimal.h"

class UMaterialInstanceDynamic;
class UObject;
class UProceduralMeshComponent;

namespace mulvo::escena
{
	struct MontajeDeSenales;

	// From section Primera on: the common mesh, the five sign kinds, the lit parts and the
	// lens meshes, each non-empty one in its own section. With any traffic light in the
	// accumulator Lentes gets the twelve lens materials (red, amber, green of groups 0-3);
	// otherwise it is left empty. Returns the next free section.
	int32 material_de_luz(UProceduralMeshComponent* Componente, int32 Primera, const MontajeDeSenales& Montaje, UObject* Outer,
	                      TArray<UMaterialInstanceDynamic*>& Lentes);
}
