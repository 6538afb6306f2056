#pragma once
// The twelve section materials of the mesh builder (kind = section code / 2), each made on first use.
#include "CoreMinimal.h"

class UMaterialInstanceDynamic;

namespace mulvo::escena
{
	// Null for a kind outside 0-11.
	UMaterialInstanceDynamic* material_de_seccion(int32 Tipo);
}
