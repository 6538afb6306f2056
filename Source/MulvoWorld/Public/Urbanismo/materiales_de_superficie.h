#pragma once
// The material of a surface kind (0 Muro ... 13 Liso ... 20 Escollera) with its tint,
// roughness, metalness and tiling. Here every kind is the procedural vertex-colour
// surface tinted by the given colour; the scanned textures of the street dressing
// come with it.
#include "CoreMinimal.h"

class UMaterialInstanceDynamic;
class UObject;

UMaterialInstanceDynamic* crear_material_de_superficie(uint8 Tipo, UObject* Outer, const FLinearColor& Tinte, float Rugosidad,
                                                       float Metalico, float Repeticion);
