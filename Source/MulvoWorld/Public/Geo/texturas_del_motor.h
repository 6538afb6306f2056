#pragma once
// The real textures of a surface looked up by name.
#include "CoreMinimal.h"

class UTexture2D;

// The asset name "T_<folder>_<suffix>" of a surface's real texture ("D" colour, "N" normal,
// "ORM" occlusion-roughness-metal) and its object path under "/Game/Real/<folder>/".
FString nombre_de_textura_real(const FString& Carpeta, const FString& Sufijo);
FString ruta_de_textura_real(const FString& Carpeta, const FString& Sufijo);
// The real texture of a surface, or null when it does not exist; a missing one is no error.
UTexture2D* textura_real_de_superficie(const FString& Carpeta, const FString& Sufijo);
