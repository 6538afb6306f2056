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
	FBox LimitesDeConsulta() const override;
	FBox LimitesVisibles() const override;
	// Shows the mesh's vertex colours sRGB-encoded, as a procedural mesh with the same flag shows
	// its own: a mesh whose colours were decoded from bytes then looks as the linear colours it was built from.
	bool bSRGBConversion = false;
	void PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const override;

private:
	UStaticMesh* Malla = nullptr;
	// The world bounds of the mesh's shapes, kept while the shapes (only ever added to) and the
	// component's transform stay as they were: every world query asks every component for them.
	struct FLimiteDeFormas
	{
		const void* Formas = nullptr;
		int32 Cuantas = -1;
		FTransform Transformada;
		FBox Limite;
	};
	mutable FLimiteDeFormas LimiteDeFormas;
};
