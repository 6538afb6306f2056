#pragma once
// Materials as data: a name, a base colour, a blend mode and named parameters. What the
// world renderer reads of them is told in docs/desarrollo.md ("Materiales").
#include "Objects/Object.h"

class UTexture;

// How a surface is laid over what is behind it: opaque; masked (pixels whose opacity is under
// the material's clip value are cut out); translucent (blended by its opacity, drawn after
// everything opaque, farthest first).
enum EBlendMode : uint8 { BLEND_Opaque, BLEND_Masked, BLEND_Translucent };

class UMaterialInterface : public UObject
{
	MULVO_CLASS(UMaterialInterface, UObject)
public:
	FLinearColor ColorBase = FLinearColor::White;
	bool bUsaColorDeVertice = true;
	EBlendMode BlendMode = BLEND_Opaque;
	float OpacityMaskClipValue = 0.3333f;
	// Glows by itself: its colour is added unlit ("Intensidad" scales it when set).
	bool bEmisivo = false;
	// Seen from behind too (the default); false: only the faces turned towards the camera are drawn
	// in the picture (a shell seen from inside shows what lies beyond it). A triangle (A, B, C) faces
	// where (C - A) x (B - A) points. Shadows keep both faces.
	bool bDosCaras = true;
	EBlendMode GetBlendMode() const { return BlendMode; }

	// A parameter of this material, or of its parent when not set here; false when neither has it.
	bool GetScalarParameterValue(FName Nombre, float& Valor) const;
	bool GetVectorParameterValue(FName Nombre, FLinearColor& Valor) const;
	bool GetTextureParameterValue(FName Nombre, UTexture*& Valor) const;
	// The names of every scalar parameter this material has, its parents' included, each once.
	void GetAllScalarParameterNames(TArray<FName>& Nombres) const;
	UMaterialInterface* GetBaseMaterial() const;
	UMaterialInterface* Padre = nullptr;

	TMap<FName, float> Escalares;
	TMap<FName, FLinearColor> Vectores;
	TMap<FName, UTexture*> Texturas;
};

class UMaterial : public UMaterialInterface
{
	MULVO_CLASS(UMaterial, UMaterialInterface)
public:
	// The engine's default surface and vertex-colour materials.
	static UMaterial* GetDefaultMaterial();
	static UMaterial* GetVertexColorMaterial();
};

class UMaterialInstanceDynamic : public UMaterialInterface
{
	MULVO_CLASS(UMaterialInstanceDynamic, UMaterialInterface)
public:
	static UMaterialInstanceDynamic* Create(UMaterialInterface* Padre, UObject* Outer, FName Nombre = NAME_None);
	void SetScalarParameterValue(FName Nombre, float Valor) { Escalares.Add(Nombre, Valor); }
	void SetVectorParameterValue(FName Nombre, const FLinearColor& Valor) { Vectores.Add(Nombre, Valor); }
	void SetTextureParameterValue(FName Nombre, UTexture* Valor) { Texturas.Add(Nombre, Valor); }
};
