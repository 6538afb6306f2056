#pragma once
// Many copies of one static mesh, each with its own transform, drawn with instancing.
// Instances are kept in component space, as the engine keeps them.
#include "Render/StaticMeshComponent.h"

class FBvhDeCajas;

class UInstancedStaticMeshComponent : public UStaticMeshComponent
{
	MULVO_CLASS(UInstancedStaticMeshComponent, UStaticMeshComponent)
public:
	// Returns the new instance's index. A world-space transform is taken relative to the component.
	int32 AddInstance(const FTransform& Transformada, bool bWorldSpace = false);
	TArray<int32> AddInstances(const TArray<FTransform>& Transformadas, bool bShouldReturnIndices, bool bWorldSpace = false);
	bool GetInstanceTransform(int32 Indice, FTransform& Salida, bool bWorldSpace = false) const;
	int32 GetInstanceCount() const { return Instancias.Num(); }
	void ClearInstances();
	const TArray<FTransform>& GetInstances() const { return Instancias; }

	// Instances farther from the camera than the end distance are not drawn; 0 means no culling.
	void SetCullDistances(int32 Inicio, int32 Fin) { InstanceStartCullDistance = Inicio; InstanceEndCullDistance = Fin; }
	int32 InstanceStartCullDistance = 0;
	int32 InstanceEndCullDistance = 0;

	uint64 GetVersion() const { return Version; } // changes whenever an instance changes

	// A hit names the instance in its Item.
	bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const override;
	FBox LimitesDeColision() const override;
	void PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const override;

private:
	// Instance bounds of the collision shapes in component space, rebuilt after any change.
	const FBvhDeCajas* ArbolDeInstancias() const;
	TArray<FTransform> Instancias;
	uint64 Version = 0;
	mutable std::shared_ptr<FBvhDeCajas> Arbol;
	mutable uint64 VersionDelArbol = ~0ull;
	mutable const void* MallaDelArbol = nullptr;
	mutable uint64 VersionDeFormas = ~0ull;
};

// The engine's clustered variant; here it keeps and draws its instances the same way.
class UHierarchicalInstancedStaticMeshComponent : public UInstancedStaticMeshComponent
{
	MULVO_CLASS(UHierarchicalInstancedStaticMeshComponent, UInstancedStaticMeshComponent)
};
