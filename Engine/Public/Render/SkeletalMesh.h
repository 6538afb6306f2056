#pragma once
// Skinned meshes as data: a reference skeleton (bone names, parents and local
// reference transforms), bounds and named material slots. Nothing draws them here;
// the poseable mesh component poses their bones from code.
#include "Objects/Object.h"

class UMaterialInterface;

struct FMeshBoneInfo
{
	FName Name;
	int32 ParentIndex = INDEX_NONE; // INDEX_NONE for the root
};

// Bones in order, every parent before its children.
class FReferenceSkeleton
{
public:
	// Appends a bone; its parent must already be there (or INDEX_NONE). Returns its index.
	int32 AnadirHueso(FName Nombre, int32 Padre, const FTransform& Local);
	int32 GetNum() const { return Info.Num(); }
	int32 FindBoneIndex(FName Nombre) const; // INDEX_NONE when missing
	FName GetBoneName(int32 Indice) const { return Info.IsValidIndex(Indice) ? Info[Indice].Name : NAME_None; }
	int32 GetParentIndex(int32 Indice) const { return Info.IsValidIndex(Indice) ? Info[Indice].ParentIndex : INDEX_NONE; }
	const TArray<FTransform>& GetRefBonePose() const { return Pose; }
	const TArray<FMeshBoneInfo>& GetRefBoneInfo() const { return Info; }

private:
	TArray<FMeshBoneInfo> Info;
	TArray<FTransform> Pose;
};

struct FBoxSphereBounds
{
	FVector Origin;
	FVector BoxExtent;
	double SphereRadius = 0;
};

struct FSkeletalMaterial
{
	UMaterialInterface* MaterialInterface = nullptr;
	FName MaterialSlotName;
	FSkeletalMaterial() = default;
	FSkeletalMaterial(UMaterialInterface* M, FName Ranura) : MaterialInterface(M), MaterialSlotName(Ranura) {}
};

class USkeletalMesh : public UObject
{
	MULVO_CLASS(USkeletalMesh, UObject)
public:
	FReferenceSkeleton& GetRefSkeleton() { return Esqueleto; }
	const FReferenceSkeleton& GetRefSkeleton() const { return Esqueleto; }
	FBoxSphereBounds GetBounds() const { return Limites; }
	void SetBounds(const FBoxSphereBounds& B) { Limites = B; }
	TArray<FSkeletalMaterial>& GetMaterials() { return Materiales; }
	const TArray<FSkeletalMaterial>& GetMaterials() const { return Materiales; }

private:
	FReferenceSkeleton Esqueleto;
	FBoxSphereBounds Limites;
	TArray<FSkeletalMaterial> Materiales;
};
