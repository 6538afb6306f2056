#pragma once
// A skinned mesh whose bones are posed one by one from code: it keeps a transform
// per bone relative to its parent (bone space), starting from the mesh's reference
// pose, and gives the component-space transforms built from them. Data only.
#include "Render/PrimitiveComponent.h"

class USkeletalMesh;

enum class EBoneSpaces : uint8 { WorldSpace, ComponentSpace };

class UPoseableMeshComponent : public UPrimitiveComponent
{
	MULVO_CLASS(UPoseableMeshComponent, UPrimitiveComponent)
public:
	// Takes the mesh; with bReiniciarPose (or a new mesh) every bone returns to its reference pose.
	void SetSkinnedAssetAndUpdate(USkeletalMesh* Malla, bool bReiniciarPose = true);
	USkeletalMesh* GetSkinnedAsset() const { return Malla; }
	int32 GetNumBones() const { return BoneSpaceTransforms.Num(); }
	int32 GetBoneIndex(FName Hueso) const;
	FName GetBoneName(int32 Indice) const;

	// Relative to each bone's parent, by bone index; callers may write them and then call
	// MarkRefreshTransformDirty.
	TArray<FTransform> BoneSpaceTransforms;
	// The bone's transform in component space (its chain of bone-space transforms).
	FTransform GetBoneTransformComponentSpace(int32 Indice) const;
	FTransform GetBoneTransformByName(FName Hueso, EBoneSpaces Espacio) const;
	void SetBoneRotationByName(FName Hueso, const FRotator& Giro, EBoneSpaces Espacio);
	void SetBoneTransformByName(FName Hueso, const FTransform& T, EBoneSpaces Espacio);
	void SetBoneLocationByName(FName Hueso, const FVector& P, EBoneSpaces Espacio);

	// "Bone transforms changed": counts the marks so that a drawer (or a test) sees them.
	void MarkRefreshTransformDirty() { ++Refrescos; }
	uint64 NumRefrescos() const { return Refrescos; }

	// Slot materials: an override set here, else the mesh's own.
	UMaterialInterface* GetMaterial(int32 Indice) const override;
	int32 GetNumMaterials() const override;
	TArray<FName> GetMaterialSlotNames() const;

private:
	USkeletalMesh* Malla = nullptr;
	uint64 Refrescos = 0;
};
