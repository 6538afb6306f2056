#pragma once
// A primitive that shows a static mesh; per-slot material overrides fall back to the mesh's own.
#include "Render/PrimitiveComponent.h"

class UStaticMesh;

class UStaticMeshComponent : public UPrimitiveComponent
{
	MULVO_CLASS(UStaticMeshComponent, UPrimitiveComponent)
public:
	// False when the mesh was already set.
	virtual bool SetStaticMesh(UStaticMesh* NuevaMalla);
	UStaticMesh* GetStaticMesh() const { return Malla; }
	UMaterialInterface* GetMaterial(int32 Indice) const override;
	int32 GetNumMaterials() const override;

	// Traces meet the mesh's simple collision shapes; a mesh without any does not collide.
	bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const override;
	FBox LimitesDeColision() const override;
	FBox LimitesVisibles() const override;
	// Shows the mesh's vertex colours sRGB-encoded, as a procedural mesh with the same flag shows
	// its own: a mesh whose colours were decoded from bytes then looks as the linear colours it was built from.
	bool bSRGBConversion = false;
	void PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const override;

private:
	UStaticMesh* Malla = nullptr;
};
