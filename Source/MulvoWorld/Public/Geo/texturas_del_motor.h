#pragma once
// Engine textures of the surfaces: a painted canvas made into a runtime
// texture, and the real textures of a surface looked up by name.
#include "CoreMinimal.h"

class UTexture2D;

namespace mulvo::escena
{
	class LienzoDeTextura;

	// A transient 512 x 512 BGRA texture holding the canvas's pixels.
	UTexture2D* textura_de_lienzo(const LienzoDeTextura& Lienzo, FName Nombre = NAME_None);
}

// The asset name "T_<folder>_<suffix>" of a surface's real texture ("D" colour, "N" normal,
// "ORM" occlusion-roughness-metal) and its object path under "/Game/Real/<folder>/".
FString nombre_de_textura_real(const FString& Carpeta, const FString& Sufijo);
FString ruta_de_textura_real(const FString& Carpeta, const FString& Sufijo);
// The real texture of a surface, or null when it does not exist; a missing one is no error.
UTexture2D* textura_real_de_superficie(const FString& Carpeta, const FString& Sufijo);
