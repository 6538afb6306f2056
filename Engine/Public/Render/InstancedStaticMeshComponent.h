#pragma once
// Many copies of one static mesh, each with its own transform, drawn with instancing.
// Instances are kept in component space, as the engine keeps them.
#include "Render/StaticMeshComponent.h"

class FBvhDeCajas;

// The instances of a component grouped for drawing: Orden lists them cluster by cluster,
// node 0 holds every one and each inner node splits its run between its two children.
struct FGruposDeInstancias
{
	struct FNodo
	{
		FBox Limites;            // the instances' meshes (every LOD), component space
		FBox Origenes;           // the instances' own positions, component space
		double EscalaMaxima = 0; // the largest axis scale among them
		int32 Primera = 0, Numero = 0; // their run in Orden
		int32 Hijos[2] = {-1, -1};
	};
	TArray<int32> Orden;
	TArray<FNodo> Nodos; // empty without instances or without a mesh to draw
};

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
	// Removes one instance; the later ones move down by one. False for an index outside the list.
	bool RemoveInstance(int32 Indice);
	const TArray<FTransform>& GetInstances() const { return Instancias; }

	// Instances farther from the camera than the end distance are not drawn; 0 means no culling.
	void SetCullDistances(int32 Inicio, int32 Fin) { InstanceStartCullDistance = Inicio; InstanceEndCullDistance = Fin; }
	int32 InstanceStartCullDistance = 0;
	int32 InstanceEndCullDistance = 0;
	// What the quality levels may draw less far: nothing (the default), plants (trees, shrubs and
	// rocks: r.Plantas.Distancia and r.Plantas.Hasta) or grass (r.Hierba.Distancia).
	enum class EDetalle : uint8 { Fijo, Plantas, Hierba };
	EDetalle Detalle = EDetalle::Fijo;

	uint64 GetVersion() const { return Version; } // changes whenever an instance changes

	// The clusters the renderer culls, made again only when the instances or the mesh change.
	// A plain instanced mesh keeps one cluster, in the instances' own order.
	const FGruposDeInstancias& GetGrupos() const;
	// GetGrupos would hand its clusters over as they are, without making them again.
	bool GruposAlDia() const;

	// A hit names the instance in its Item.
	bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const override;
	FBox LimitesDeColision() const override;
	FBox LimitesDeConsulta() const override;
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
	mutable std::shared_ptr<FGruposDeInstancias> Grupos;
	mutable uint64 VersionDeGrupos = ~0ull, VersionDeMallaDeGrupos = ~0ull;
	mutable const void* MallaDeGrupos = nullptr;
	// The query bounds in component space: the shapes' box through each of the first
	// InstanciasEnCaja instances. Instances added later extend it; a removal or a change of the
	// mesh's shapes starts it again. The world's query index asks for it after every move.
	mutable FBox CajaDeInstancias;
	mutable int32 InstanciasEnCaja = 0;
	mutable FBox FormasDeLaCaja;
	void OlvidarCaja() const { CajaDeInstancias = FBox(), InstanciasEnCaja = 0; }

protected:
	// The clusters of these instances for a mesh of these bounds.
	virtual void AgruparInstancias(FGruposDeInstancias& Salida, const FBox& LimitesDeMalla) const;
};

// The engine's clustered variant: its instances are drawn in spatial clusters, each culled
// on its own, so that those out of view or past the cull distance never reach the GPU.
class UHierarchicalInstancedStaticMeshComponent : public UInstancedStaticMeshComponent
{
	MULVO_CLASS(UHierarchicalInstancedStaticMeshComponent, UInstancedStaticMeshComponent)
public:
	static constexpr int32 InstanciasPorHoja = 32;

protected:
	void AgruparInstancias(FGruposDeInstancias& Salida, const FBox& LimitesDeMalla) const override;
};
