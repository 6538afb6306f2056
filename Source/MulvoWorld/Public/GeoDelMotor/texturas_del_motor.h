#pragma once
// The real textures of a surface looked up by name, and a painted canvas's pixels as a texture's.
#include "CoreMinimal.h"

class UTexture2D;
namespace mulvo::escena { class LienzoDeTextura; }

// The asset name "T_<folder>_<suffix>" of a surface's real texture ("D" colour, "N" normal,
// "ORM" occlusion-roughness-metal) and its object path under "/Game/Real/<folder>/".
FString nombre_de_textura_real(const FString& Carpeta, const FString& Sufijo);
FString ruta_de_textura_real(const FString& Carpeta, const FString& Sufijo);
// The real texture of a surface, or null when it does not exist; a missing one is no error.
UTexture2D* textura_real_de_superficie(const FString& Carpeta, const FString& Sufijo);

namespace mulvo::escena
{
	inline UTexture2D* textura_real(const FString& Carpeta, const FString& Sufijo) { return ::textura_real_de_superficie(Carpeta, Sufijo); }
	// The canvas's pixels as a texture holds them (B, G, R, A bytes), copied on any thread.
	TArray<uint8> pixeles_de_textura(const LienzoDeTextura& Lienzo);
	// LienzoDeTextura::CrearTextura over pixels copied beforehand (taken over); null when the engine refuses.
	UTexture2D* textura_de_lienzo(TArray<uint8>&& Pixeles, const char* Nombre, bool bSrgb);
}
