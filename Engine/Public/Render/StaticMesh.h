#pragma once
// Static meshes as data: one or more levels of detail of vertices and triangles,
// and named material slots. The mesh kit fills them; the renderer draws LOD 0.
#include "Objects/Object.h"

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
	int32 NumTriangulos() const { return Indices.Num() / 3; }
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

	// Appends a LOD and returns its index. Triangles naming a vertex past the end are dropped.
	int32 AnadirLOD(FStaticMeshLOD&& LOD);
	void VaciarLODs();
	int32 GetNumLODs() const { return LODs.Num(); }
	const FStaticMeshLOD* GetLOD(int32 Indice) const { return LODs.IsValidIndex(Indice) ? &LODs[Indice] : nullptr; }
	// Bounds of LOD 0 in mesh space; invalid for an empty mesh.
	FBox GetBoundingBox() const { return Limites; }

	UMaterialInterface* GetMaterial(int32 Indice) const;
	// The slot of that name, or INDEX_NONE.
	int32 GetMaterialIndex(FName Ranura) const;
	uint64 GetVersion() const { return Version; } // changes whenever the geometry changes

private:
	TArray<FStaticMeshLOD> LODs;
	FBox Limites;
	uint64 Version = 0;
};
