#pragma once
// What the world renderer takes from a material record: its base colour and opacity, whether
// vertex colours tint it, the texture it samples with the mesh's UVs, its blend mode and clip
// value, and the colour it glows with (added unlit).
#include "CoreMinimal.h"
#include "Render/Material.h"

class UTexture2D;

struct FMaterialDeDibujo
{
	FLinearColor Base = FLinearColor::White; // alpha: opacity
	bool bVertice = true;
	const UTexture2D* Textura = nullptr;
	EBlendMode Modo = BLEND_Opaque;
	float Corte = 0.3333f;          // masked: opacity below this is cut out
	FLinearColor Emisivo = FLinearColor::Black; // added after exposure; black: none
	bool bEmisivoDeBase = false;    // glows with its own (textured, vertex-tinted) base colour times Emisivo
	float Repeticion = 1.f;         // texture repetitions per unit of the mesh's UVs
	float Detalle = 0.f;            // above 0: the texture only shades, its luminance times this
	float Cubierta = 0.f;           // share of the level faces under a cover (snow, standing water)
	FLinearColor ColorCubierta = FLinearColor::White;
	bool bDosCaras = true;          // false: back faces are culled in the picture
};

// Null reads as the engine's default material.
FMaterialDeDibujo LeerMaterial(const UMaterialInterface* M);
