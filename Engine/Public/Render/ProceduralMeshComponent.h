#pragma once
// Procedural mesh sections as data: what a generated mesh hands to the engine,
// kept so that the renderer can draw it and tests and traces can read it.
#include "Render/PrimitiveComponent.h"

class FBvhDeTriangulos;

struct FProcMeshTangent
{
	FVector TangentX{1, 0, 0};
	bool bFlipTangentY = false;
	FProcMeshTangent() = default;
	FProcMeshTangent(const FVector& X, bool bFlip) : TangentX(X), bFlipTangentY(bFlip) {}
};

struct FProcMeshSection
{
	TArray<FVector> Posiciones;
	TArray<int32> Indices; // three per triangle
	TArray<FVector> Normales;
	TArray<FVector2D> UV0, UV1;
	TArray<FLinearColor> Colores;
	TArray<FProcMeshTangent> Tangentes;
	bool bColision = false;
	bool bVisible = true;
	bool bPreparada = false; // checked and bounded already (PrepararSeccion): CrearSeccion only takes it
	FBox Limites;
	bool IsEmpty() const { return Posiciones.IsEmpty(); }
};

class UProceduralMeshComponent : public UPrimitiveComponent
{
	MULVO_CLASS(UProceduralMeshComponent, UPrimitiveComponent)
public:
	// Creates or replaces section Indice. Empty normal, UV, colour or tangent arrays are allowed.
	void CreateMeshSection_LinearColor(int32 Indice, const TArray<FVector>& Posiciones, const TArray<int32>& Triangulos,
	                                   const TArray<FVector>& Normales, const TArray<FVector2D>& UV0, const TArray<FVector2D>& UV1,
	                                   const TArray<FVector2D>& UV2, const TArray<FVector2D>& UV3, const TArray<FLinearColor>& Colores,
	                                   const TArray<FProcMeshTangent>& Tangentes, bool bCrearColision, bool bSRGBConversion = false);
	void CreateMeshSection_LinearColor(int32 Indice, const TArray<FVector>& Posiciones, const TArray<int32>& Triangulos,
	                                   const TArray<FVector>& Normales, const TArray<FVector2D>& UV0, const TArray<FLinearColor>& Colores,
	                                   const TArray<FProcMeshTangent>& Tangentes, bool bCrearColision);
	// Takes a section's arrays by move (the cheap path for large generated meshes).
	void CrearSeccion(int32 Indice, FProcMeshSection&& Seccion);
	// What CrearSeccion does to a section before taking it (triangles that point past the
	// vertices dropped, bounds worked out), on any thread: a section made on a worker goes in cheaply.
	static void PrepararSeccion(FProcMeshSection& Seccion);
	void ClearMeshSection(int32 Indice);
	void ClearAllMeshSections();
	// The same, the old sections' memory given back on a worker: a large mesh takes milliseconds to free.
	void VaciarSeccionesEnSegundoPlano();
	// Before the component goes: its sections and collision tree are given back on a worker too.
	void SoltarEnSegundoPlano();
	void SetMeshSectionVisible(int32 Indice, bool bVisible);
	bool IsMeshSectionVisible(int32 Indice) const;
	int32 GetNumSections() const { return Secciones.Num(); }
	const FProcMeshSection* GetProcMeshSection(int32 Indice) const { return Secciones.IsValidIndex(Indice) ? &Secciones[Indice] : nullptr; }
	int32 GetNumMaterials() const override { return std::max(Secciones.Num(), Materiales.Num()); }
	// Bounds of every section in component space.
	FBox LimitesLocales() const;
	uint64 GetVersion() const { return Version; } // changes whenever a section changes

	// Traces use the sections made with collision, hidden or not.
	bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const override;
	FBox LimitesDeColision() const override;
	void PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const override;

	// With async cooking, a change after the first cook is cooked on a worker: traces keep the last
	// tree until the new one is done, taken on a trace of a later frame than the cook's start.
	bool bUseAsyncCooking = false;
	// Cooks the collision of the sections as they stand now, here, whatever the cooking mode.
	void CocinarColision() const;
	bool bUseComplexAsSimpleCollision = true;
	bool bSRGBConversion = false;

private:
	const FBvhDeTriangulos* ArbolDeColision() const;
	// Bounds of the sections made with collision, component space; no tree needed.
	FBox LimitesColisionables() const;
	TArray<FProcMeshSection> Secciones;
	uint64 Version = 0;
	mutable std::shared_ptr<FBvhDeTriangulos> Arbol;
	mutable uint64 VersionDelArbol = ~0ull;
	struct FCocinado;
	mutable std::shared_ptr<FCocinado> Cocinado; // the tree being cooked on a worker
};
