#pragma once
// The material of a surface kind (0 Muro ... 13 Liso ... 20 Escollera) with its tint,
// roughness, metalness and tiling. Here every kind is the vertex-colour surface whose
// base colour is the tint times the mean colour of the kind's painted pattern; the
// textures themselves and the scanned ones come with the street dressing.
#include "CoreMinimal.h"

class UMaterialInstanceDynamic;
class UObject;

UMaterialInstanceDynamic* crear_material_de_superficie(uint8 Tipo, UObject* Outer, const FLinearColor& Tinte, float Rugosidad,
                                                       float Metalico, float Repeticion);

// The road-surface asphalt (kind 2, not metallic, tiling 1) without painted marks.
UMaterialInstanceDynamic* crear_material_de_asfalto(UObject* Outer, const FLinearColor& Tinte, float Rugosidad);
