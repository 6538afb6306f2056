#include "Render/StaticMesh.h"
#include "Render/InstancedStaticMeshComponent.h"

IMPLEMENT_MULVO_CLASS(UStaticMesh, "StaticMesh")
IMPLEMENT_MULVO_CLASS(UStaticMeshComponent, "StaticMeshComponent")
IMPLEMENT_MULVO_CLASS(UInstancedStaticMeshComponent, "InstancedStaticMeshComponent")
IMPLEMENT_MULVO_CLASS(UHierarchicalInstancedStaticMeshComponent, "HierarchicalInstancedStaticMeshComponent")

int32 UStaticMesh::AnadirLOD(FStaticMeshLOD&& LOD)
{
	// Triangles naming a vertex past the end would read garbage when drawn: drop them,
	// and keep every section inside the index list that is left.
	const uint32 N = uint32(LOD.Posiciones.Num());
	TArray<uint32> Validos;
	Validos.reserve(LOD.Indices.size());
	TArray<int32> NuevoPrimero(LOD.Indices.Num() / 3 + 1, 0); // old triangle -> new triangle
	int32 T = 0;
	for (int32 I = 0; I + 2 < LOD.Indices.Num(); I += 3, ++T)
	{
		NuevoPrimero[T] = Validos.Num() / 3;
		const uint32 A = LOD.Indices[I], B = LOD.Indices[I + 1], C = LOD.Indices[I + 2];
		if (A >= N || B >= N || C >= N) continue;
		Validos.push_back(A);
		Validos.push_back(B);
		Validos.push_back(C);
	}
	NuevoPrimero[T] = Validos.Num() / 3;
	for (FStaticMeshSection& S : LOD.Secciones)
	{
		const int32 Primero = std::clamp(S.PrimerIndice / 3, 0, T);
		// In 64 bits: a section may ask for "all the rest" with the largest count.
		const int32 Ultimo = int32(std::clamp<int64>(int64(Primero) + std::max(S.NumTriangulos, 0), 0, T));
		S.PrimerIndice = NuevoPrimero[Primero] * 3;
		S.NumTriangulos = NuevoPrimero[Ultimo] - NuevoPrimero[Primero];
	}
	LOD.Indices = std::move(Validos);
	if (LODs.IsEmpty())
	{
		Limites = FBox();
		for (const FVector3f& P : LOD.Posiciones) Limites += FVector(P);
	}
	++Version;
	return LODs.Add(std::move(LOD));
}

void UStaticMesh::VaciarLODs()
{
	LODs.Reset();
	Limites = FBox();
	++Version;
}

UMaterialInterface* UStaticMesh::GetMaterial(int32 Indice) const
{
	return StaticMaterials.IsValidIndex(Indice) ? StaticMaterials[Indice].MaterialInterface : nullptr;
}

int32 UStaticMesh::GetMaterialIndex(FName Ranura) const
{
	return StaticMaterials.IndexOfByPredicate([&](const FStaticMaterial& M) { return M.MaterialSlotName == Ranura; });
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NuevaMalla)
{
	if (NuevaMalla == Malla) return false;
	Malla = NuevaMalla;
	return true;
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 Indice) const
{
	if (UMaterialInterface* M = UPrimitiveComponent::GetMaterial(Indice)) return M;
	return Malla ? Malla->GetMaterial(Indice) : nullptr;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	return std::max(UPrimitiveComponent::GetNumMaterials(), Malla ? Malla->StaticMaterials.Num() : 0);
}

int32 UInstancedStaticMeshComponent::AddInstance(const FTransform& Transformada, bool bWorldSpace)
{
	++Version;
	return Instancias.Add(bWorldSpace ? Transformada * GetComponentTransform().Inverse() : Transformada);
}

TArray<int32> UInstancedStaticMeshComponent::AddInstances(const TArray<FTransform>& Transformadas, bool bShouldReturnIndices, bool bWorldSpace)
{
	TArray<int32> Indices;
	if (bShouldReturnIndices) Indices.Reserve(Transformadas.Num());
	Instancias.Reserve(Instancias.Num() + Transformadas.Num());
	const FTransform Inversa = GetComponentTransform().Inverse();
	for (const FTransform& T : Transformadas)
	{
		const int32 I = Instancias.Add(bWorldSpace ? T * Inversa : T);
		if (bShouldReturnIndices) Indices.Add(I);
	}
	++Version;
	return Indices;
}

bool UInstancedStaticMeshComponent::GetInstanceTransform(int32 Indice, FTransform& Salida, bool bWorldSpace) const
{
	if (!Instancias.IsValidIndex(Indice)) return false;
	Salida = bWorldSpace ? Instancias[Indice] * GetComponentTransform() : Instancias[Indice];
	return true;
}

void UInstancedStaticMeshComponent::ClearInstances()
{
	Instancias.Reset();
	++Version;
}
