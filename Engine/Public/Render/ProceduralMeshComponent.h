#pragma once
// Procedural mesh sections as data: what a generated mesh hands to the engine,
// kept so that the renderer can draw it and tests and traces can read it.
#include "Render/PrimitiveComponent.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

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
	// Drawn only while the camera is nearer the component's box than DibujadaHasta, or (with
	// DibujadaDesde) only from that far on; 0: no bound. A near and a far version of one shape,
	// the far one within the near one's box, are two sections bounded at the same distance.
	float DibujadaHasta = 0.f, DibujadaDesde = 0.f;
	FBox Limites;
	bool IsEmpty() const { return Posiciones.IsEmpty(); }
};

// Sections that many components hold at once (one shape for many objects): made once, never
// changed after; their collision tree is cooked once for all of them, and the renderer uploads
// them once. A component that changes a section of them makes its own copy first.
class FSeccionesCompartidas
{
public:
	explicit FSeccionesCompartidas(TArray<FProcMeshSection> Secciones);
	~FSeccionesCompartidas();
	const TArray<FProcMeshSection>& Secciones() const { return Lista; }
	uint64 Serie() const { return NumeroDeSerie; } // unique in the process, never reused
	const FBvhDeTriangulos* Arbol() const;         // cooked on first use, from any thread
	bool EstaCocido() const { return Cocida.load(std::memory_order_acquire); }
	// Cooks the tree on a worker, once however often it is asked; a no-op once it is cooked.
	static void CocerEnSegundoPlano(std::shared_ptr<const FSeccionesCompartidas> Secciones);

private:
	TArray<FProcMeshSection> Lista;
	uint64 NumeroDeSerie = 0;
	mutable std::once_flag Cocido;
	mutable std::unique_ptr<FBvhDeTriangulos> ArbolCocido;
	mutable std::atomic<bool> Cocida{false}, Encargada{false};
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
	// Takes shared sections in place of all its own; nothing is copied until a section is changed.
	void CompartirSecciones(std::shared_ptr<const FSeccionesCompartidas> Datos);
	const FSeccionesCompartidas* SeccionesCompartidas() const { return Compartidas.get(); }
	// What CrearSeccion does to a section before taking it (triangles that point past the
	// vertices dropped, bounds worked out), on any thread: a section made on a worker goes in cheaply.
	static void PrepararSeccion(FProcMeshSection& Seccion);
	// The old sections' memory is given back on a worker (so is a section's that CrearSeccion replaces).
	void ClearMeshSection(int32 Indice);
	void ClearAllMeshSections();
	// Before the component goes: its sections and collision tree are given back on a worker too.
	void SoltarEnSegundoPlano();
	// As it goes, the same for a large mesh or a collision tree (a destroyed actor's components go on the game thread).
	~UProceduralMeshComponent() override;
	void SetMeshSectionVisible(int32 Indice, bool bVisible);
	bool IsMeshSectionVisible(int32 Indice) const;
	int32 GetNumSections() const { return Leidas().Num(); }
	const FProcMeshSection* GetProcMeshSection(int32 Indice) const { return Leidas().IsValidIndex(Indice) ? &Leidas()[Indice] : nullptr; }
	int32 GetNumMaterials() const override { return std::max(Leidas().Num(), Materiales.Num()); }
	// Bounds of every section in component space.
	FBox LimitesLocales() const;
	uint64 GetVersion() const { return Version; } // changes whenever a section changes
	// The section changes of every component so far: a reader that finds the same count as last time
	// has no component whose sections changed since.
	static uint64 CambiosDeTodos() { return Cambios.load(std::memory_order_relaxed); }

	// Traces use the sections made with collision, hidden or not.
	bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const override;
	FBox LimitesDeColision() const override;
	FBox LimitesDeConsulta() const override;
	FBox LimitesVisibles() const override;
	void PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const override;

	// With async cooking, a change after the first cook is cooked on a worker: traces keep the last
	// tree until the new one is done, taken on a trace of a later frame than the cook's start.
	bool bUseAsyncCooking = false;
	// Cooks the collision of the sections as they stand now, here, whatever the cooking mode.
	void CocinarColision() const;
	// The tree that a component holding these sections cooks, section i at index i (none where null); on any thread.
	static std::shared_ptr<FBvhDeTriangulos> CocinarArbolDe(const std::vector<const FProcMeshSection*>& Secciones);
	// A tree cooked ahead from exactly the sections it holds now, for a component that has none yet:
	// its first trace, which would cook that same tree here, cooks nothing. A component with a tree
	// keeps cooking its changes as before.
	void TomarArbolCocinado(std::shared_ptr<FBvhDeTriangulos> Cocido);
	bool TieneArbol() const { return Arbol != nullptr; }
	// Whether a trace that reaches the sections now would cook their collision tree on the calling
	// thread (nothing cooked for the sections as they stand, or a change the component cooks in place).
	bool ColisionPorCocinar() const;
	// Starts cooking the sections as they stand now on a worker, whatever the cooking mode: a trace
	// of a later frame takes the tree once it is done. A caller that cannot spend the cook's time
	// in its frame asks for this and traces once ColisionPorCocinar is false.
	void CocinarEnSegundoPlano() const;
	bool bUseComplexAsSimpleCollision = true;
	bool bSRGBConversion = false;

private:
	const FBvhDeTriangulos* ArbolDeColision() const;
	// Bounds of the sections made with collision, component space; no tree needed.
	FBox LimitesColisionables() const;
	const TArray<FProcMeshSection>& Leidas() const { return Compartidas ? Compartidas->Secciones() : Secciones; }
	// The sections to change: shared ones are copied into the component's own first.
	TArray<FProcMeshSection>& Propias();
	// Its sections, trees and shared sections to a worker, which frees them.
	void SoltarDatos();
	TArray<FProcMeshSection> Secciones;
	std::shared_ptr<const FSeccionesCompartidas> Compartidas; // when set, Secciones is empty
	uint64 Version = 0;
	inline static std::atomic<uint64> Cambios{0};
	void CambiarVersion()
	{
		++Version;
		Cambios.fetch_add(1, std::memory_order_relaxed);
	}
	mutable std::shared_ptr<FBvhDeTriangulos> Arbol;
	mutable uint64 VersionDelArbol = ~0ull;
	struct FCocinado;
	mutable std::shared_ptr<FCocinado> Cocinado; // the tree being cooked on a worker
	bool CocinadoListo() const;                   // Cocinado is done, for these sections, from an earlier frame
	bool TomarCocinado() const;                   // takes Cocinado's tree if it is ready
	void TomarElCocinado() const;                 // Cocinado's tree in use, as of the sections it was cooked from
	void LanzarCocinado(uint64 Fotograma) const;  // cooks the sections as they stand on a worker
	// The world bounds of the colliding sections, kept while the sections and the transform stay:
	// every world query asks every component for them.
	struct FLimiteEnElMundo
	{
		uint64 Version = ~0ull;
		const void* Datos = nullptr;
		FTransform Transformada;
		FBox Limite;
	};
	mutable FLimiteEnElMundo LimiteEnElMundo;
	// The colliding sections' bounds in component space as of Version: the world's query index asks
	// again after every move, when only the transform has changed.
	struct FLimiteLocal
	{
		uint64 Version = ~0ull;
		const void* Datos = nullptr;
		FBox Limite;
	};
	mutable FLimiteLocal LimiteLocalDeConsulta;
	const FBox& LimitesColisionablesEnElMundo(const FTransform& T) const;
};
