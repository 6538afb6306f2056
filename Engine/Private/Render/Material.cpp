/*
 * Looks up material parameters and builds the engine's two built-in materials and the dynamic
 * instances. A lookup starts at the material itself and climbs Padre, so the nearest value wins
 * and a parent's later parameter change still reaches its instances. The surface settings Create
 * takes over are copies instead, fixed when the instance is made. The Padre chain must end in
 * null, or these walks never finish.
 */
#include "Render/Material.h"

IMPLEMENT_MULVO_CLASS(UMaterialInterface, "MaterialInterface")
IMPLEMENT_MULVO_CLASS(UMaterial, "Material")
IMPLEMENT_MULVO_CLASS(UMaterialInstanceDynamic, "MaterialInstanceDynamic")

bool UMaterialInterface::GetScalarParameterValue(FName Nombre, float& Valor) const
{
	for (const UMaterialInterface* M = this; M; M = M->Padre)
		if (const float* V = M->Escalares.Find(Nombre)) { Valor = *V; return true; }
	// Valor is left untouched on a miss, so a caller can preset its default, as LeerMaterial does
	// with an opacity of 1.
	return false;
}

void UMaterialInterface::GetAllScalarParameterNames(TArray<FName>& Nombres) const
{
	Nombres.Reset();
	for (const UMaterialInterface* M = this; M; M = M->Padre)
		for (const auto& [Nombre, Valor] : M->Escalares) Nombres.AddUnique(Nombre);
}

bool UMaterialInterface::GetVectorParameterValue(FName Nombre, FLinearColor& Valor) const
{
	for (const UMaterialInterface* M = this; M; M = M->Padre)
		if (const FLinearColor* V = M->Vectores.Find(Nombre)) { Valor = *V; return true; }
	return false;
}

bool UMaterialInterface::GetTextureParameterValue(FName Nombre, UTexture*& Valor) const
{
	// A null texture stored under the name still counts as found and hides the parent's, so true
	// does not promise a usable pointer.
	for (const UMaterialInterface* M = this; M; M = M->Padre)
		if (UTexture* const* V = M->Texturas.Find(Nombre)) { Valor = *V; return true; }
	return false;
}

UMaterialInterface* UMaterialInterface::GetBaseMaterial() const
{
	const UMaterialInterface* M = this;
	while (M->Padre) M = M->Padre;
	return const_cast<UMaterialInterface*>(M);
}

UMaterial* UMaterial::GetDefaultMaterial()
{
	static UMaterial* M = [] {
		UMaterial* X = NewObject<UMaterial>(nullptr, FName("DefaultMaterial"));
		X->ColorBase = FLinearColor(0.5f, 0.5f, 0.5f);
		X->bUsaColorDeVertice = false;
		X->AddToRoot();
		return X;
	}();
	return M;
}

UMaterial* UMaterial::GetVertexColorMaterial()
{
	static UMaterial* M = [] {
		UMaterial* X = NewObject<UMaterial>(nullptr, FName("VertexColorMaterial"));
		X->AddToRoot();
		return X;
	}();
	return M;
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* Padre, UObject* Outer, FName Nombre)
{
	UMaterialInstanceDynamic* M = NewObject<UMaterialInstanceDynamic>(Outer, Nombre);
	M->Padre = Padre;
	// Without a parent the instance keeps its class defaults.
	if (Padre)
	{
		M->ColorBase = Padre->ColorBase;
		M->bUsaColorDeVertice = Padre->bUsaColorDeVertice;
		M->BlendMode = Padre->BlendMode;
		M->OpacityMaskClipValue = Padre->OpacityMaskClipValue;
		M->bEmisivo = Padre->bEmisivo;
	}
	return M;
}
