#pragma once
// Static meshes as data: one or more levels of detail of vertices and triangles,
// and named material slots. The mesh kit fills them; the renderer picks the LOD by screen size.
#include "Objects/Object.h"

#include <atomic>

class UMaterialInterface;

// A run of triangles of one LOD drawn with one material slot.
struct FStaticMeshSection
{
	int32 PrimerIndice = 0;
	int32 NumTriangulos = 0;
	int32 IndiceDeMaterial = 0;
};

struct FStaticMeshLOD
{
	TArray<FVector3f> Posiciones;   // centimetres, mesh space
	TArray<FVector3f> Normales;     // empty or one per vertex
	TArray<FLinearColor> Colores;   // empty or one per vertex (linear)
	TArray<FVector2f> UVs;          // empty or one per vertex
	TArray<uint32> Indices;         // three per triangle
	TArray<FStaticMeshSection> Secciones; // empty: every triangle with material slot 0
	// Below this share of the screen the next LOD is drawn instead (LOD 0: 1).
	float ScreenSize = 1.f;
	int32 NumTriangulos() const { return Indices.Num() / 3; }
};

// Simple collision shapes of a mesh, in mesh space.
struct FKBoxElem
{
	FVector Center;
	FRotator Rotation;
	double X = 0, Y = 0, Z = 0; // full sizes along the box's axes
};

// A capsule along its local z axis; Length is the distance between the two cap centres.
struct FKSphylElem
{
	FVector Center;
	FRotator Rotation;
	double Radius = 0;
	double Length = 0;
};

struct FKAggregateGeom
{
	TArray<FKBoxElem> BoxElems;
	TArray<FKSphylElem> SphylElems;
	int32 GetElementCount() const { return BoxElems.Num() + SphylElems.Num(); }
	// Bounds of every shape; invalid when there is none.
	FBox CalcAABB() const;
};

enum class ECollisionTraceFlag : uint8 { CTF_UseDefault, CTF_UseSimpleAndComplex, CTF_UseSimpleAsComplex, CTF_UseComplexAsSimple };

// What a mesh collides with. Traces read the simple shapes.
class UBodySetup : public UObject
{
	MULVO_CLASS(UBodySetup, UObject)
public:
	FKAggregateGeom AggGeom;
	ECollisionTraceFlag CollisionTraceFlag = ECollisionTraceFlag::CTF_UseDefault;
	// Shapes changed after the mesh is in use are announced by one of these two.
	void InvalidatePhysicsData() { ++Version, ++Epoca(); }
	void CreatePhysicsMeshes() { ++Version, ++Epoca(); }
	uint64 GetVersion() const { return Version; }
	// Changes whenever any mesh's shapes may have: what the world's query index watches.
	static uint64 EpocaDeFormas() { return Epoca().load(std::memory_order_relaxed); }
	static void AnunciarFormas() { ++Epoca(); }

private:
	static std::atomic<uint64>& Epoca()
	{
		static std::atomic<uint64> E{0};
		return E;
	}
	uint64 Version = 0;
};

struct FStaticMaterial
{
	UMaterialInterface* MaterialInterface = nullptr;
	FName MaterialSlotName;
	FStaticMaterial() = default;
	FStaticMaterial(UMaterialInterface* M, FName Ranura) : MaterialInterface(M), MaterialSlotName(Ranura) {}
};

class UStaticMesh : public UObject
{
	MULVO_CLASS(UStaticMesh, UObject)
public:
	TArray<FStaticMaterial> StaticMaterials;
	// Drawn as itself at every distance, never as a far card: small plain shapes whose card would
	// take the open sky's light wherever they stand.
	bool bSinTarjetas = false;

	// Appends a LOD and returns its index. Triangles naming a vertex past the end are dropped.
	int32 AnadirLOD(FStaticMeshLOD&& LOD);
	void VaciarLODs();
	int32 GetNumLODs() const { return LODs.Num(); }
	const FStaticMeshLOD* GetLOD(int32 Indice) const { return LODs.IsValidIndex(Indice) ? &LODs[Indice] : nullptr; }
	// Bounds of LOD 0 in mesh space; invalid for an empty mesh.
	FBox GetBoundingBox() const { return Limites; }
	// Bounds of every LOD together, so that culling holds whichever LOD is drawn.
	FBox LimitesDeTodosLosLOD() const { return LimitesDeLODs; }
	// The radius about the centre of the bounds that holds every vertex of LOD 0: the size measured for LOD choice.
	double RadioDeLimites() const { return Radio; }

	// LOD I is drawn while the mesh covers at least this share of the screen.
	void SetScreenSize(int32 LOD, float Tamano);
	float GetScreenSize(int32 LOD) const { return LODs.IsValidIndex(LOD) ? LODs[LOD].ScreenSize : 0.f; }

	// The collision set-up, made on demand; null until then.
	UBodySetup* GetBodySetup() const { return Cuerpo; }
	UBodySetup* CreateBodySetup();

	UMaterialInterface* GetMaterial(int32 Indice) const;
	// The slot of that name, or INDEX_NONE.
	int32 GetMaterialIndex(FName Ranura) const;
	uint64 GetVersion() const { return Version; } // changes whenever the geometry changes

private:
	TArray<FStaticMeshLOD> LODs;
	UBodySetup* Cuerpo = nullptr;
	FBox Limites, LimitesDeLODs;
	double Radio = 0;
	uint64 Version = 0;
};
