/*
 * Poses a skinned mesh bone by bone from code: each bone keeps a transform relative to its parent,
 * copied from the mesh's reference pose and then overwritten by name. Reads walk up the parent
 * chain to reach component or world space, and writes undo that walk to get back to the
 * parent-relative value. Setting a bone marks the render transform dirty. Bone indices are shared
 * between the skeleton and the pose array, so the two must keep the same length.
 */
#include "Render/PoseableMeshComponent.h"

#include "Render/Material.h"
#include "Render/SkeletalMesh.h"

IMPLEMENT_MULVO_CLASS(UPoseableMeshComponent, "PoseableMeshComponent")
IMPLEMENT_MULVO_CLASS(USkeletalMesh, "SkeletalMesh")

int32 FReferenceSkeleton::AnadirHueso(FName Nombre, int32 Padre, const FTransform& Local)
{
	FMeshBoneInfo I;
	I.Name = Nombre;
	// A parent has to be added before its children. With three bones present, a Padre of 3 or more
	// becomes INDEX_NONE and the new bone is a root, so the walk up from a bone added here goes to
	// ever lower indices and ends.
	I.ParentIndex = (Padre >= 0 && Padre < Info.Num()) ? Padre : INDEX_NONE;
	Info.Add(I);
	Pose.Add(Local);
	return Info.Num() - 1;
}

int32 FReferenceSkeleton::FindBoneIndex(FName Nombre) const
{
	// Duplicate names are not refused on adding; the lowest index wins.
	for (int32 I = 0; I < Info.Num(); ++I)
		if (Info[I].Name == Nombre) return I;
	return INDEX_NONE;
}

void UPoseableMeshComponent::SetSkinnedAssetAndUpdate(USkeletalMesh* Nueva, bool bReiniciarPose)
{
	const bool bOtra = Nueva != Malla;
	Malla = Nueva;
	if (!Malla)
	{
		BoneSpaceTransforms.Reset();
		return;
	}
	// Setting the same mesh again keeps the edited pose unless a reset is asked for. The count
	// check catches a skeleton whose number of bones changed after the pose was copied.
	if (bOtra || bReiniciarPose || BoneSpaceTransforms.Num() != Malla->GetRefSkeleton().GetNum())
		BoneSpaceTransforms = Malla->GetRefSkeleton().GetRefBonePose();
	MarkRefreshTransformDirty();
}

int32 UPoseableMeshComponent::GetBoneIndex(FName Hueso) const
{
	return Malla ? Malla->GetRefSkeleton().FindBoneIndex(Hueso) : INDEX_NONE;
}

FName UPoseableMeshComponent::GetBoneName(int32 Indice) const
{
	return Malla ? Malla->GetRefSkeleton().GetBoneName(Indice) : NAME_None;
}

FTransform UPoseableMeshComponent::GetBoneTransformComponentSpace(int32 Indice) const
{
	FTransform R;
	if (!Malla) return R;
	const FReferenceSkeleton& E = Malla->GetRefSkeleton();
	// Child first: each parent's transform is applied after its child's.
	for (int32 I = Indice; I >= 0 && I < BoneSpaceTransforms.Num(); I = E.GetParentIndex(I)) R = R * BoneSpaceTransforms[I];
	return R;
}

FTransform UPoseableMeshComponent::GetBoneTransformByName(FName Hueso, EBoneSpaces Espacio) const
{
	const FTransform C = GetBoneTransformComponentSpace(GetBoneIndex(Hueso));
	return Espacio == EBoneSpaces::WorldSpace ? C * GetComponentTransform() : C;
}

void UPoseableMeshComponent::SetBoneTransformByName(FName Hueso, const FTransform& T, EBoneSpaces Espacio)
{
	const int32 I = GetBoneIndex(Hueso);
	if (I < 0 || I >= BoneSpaceTransforms.Num()) return;
	FTransform Componente = Espacio == EBoneSpaces::WorldSpace ? T * GetComponentTransform().Inverse() : T;
	// Malla is not null here: without a mesh the index is INDEX_NONE and the range check has
	// returned.
	const int32 Padre = Malla->GetRefSkeleton().GetParentIndex(I);
	const FTransform DelPadre = Padre >= 0 ? GetBoneTransformComponentSpace(Padre) : FTransform();
	// Component space is local times parent, so the parent's inverse goes on the right. With no
	// rotation or scale, a parent at X=10 and a target of X=15 store X=5. Children keep their
	// local values and so follow the bone.
	BoneSpaceTransforms[I] = Componente * DelPadre.Inverse();
	MarkRefreshTransformDirty();
}

void UPoseableMeshComponent::SetBoneRotationByName(FName Hueso, const FRotator& Giro, EBoneSpaces Espacio)
{
	const int32 I = GetBoneIndex(Hueso);
	if (I < 0 || I >= BoneSpaceTransforms.Num()) return;
	// Read in the space it is written back in, so that location and scale survive the new
	// rotation.
	FTransform T = GetBoneTransformByName(Hueso, Espacio);
	T.SetRotation(Giro.Quaternion());
	SetBoneTransformByName(Hueso, T, Espacio);
}

void UPoseableMeshComponent::SetBoneLocationByName(FName Hueso, const FVector& P, EBoneSpaces Espacio)
{
	const int32 I = GetBoneIndex(Hueso);
	if (I < 0 || I >= BoneSpaceTransforms.Num()) return;
	FTransform T = GetBoneTransformByName(Hueso, Espacio);
	T.SetTranslation(P);
	SetBoneTransformByName(Hueso, T, Espacio);
}

UMaterialInterface* UPoseableMeshComponent::GetMaterial(int32 Indice) const
{
	// A null override counts as none and falls through to the mesh's own material.
	if (Materiales.IsValidIndex(Indice) && Materiales[Indice]) return Materiales[Indice];
	if (Malla && Malla->GetMaterials().IsValidIndex(Indice)) return Malla->GetMaterials()[Indice].MaterialInterface;
	return nullptr;
}

int32 UPoseableMeshComponent::GetNumMaterials() const
{
	// Overrides may reach past the mesh's slots: one at index 4 on a two-slot mesh gives 5.
	return std::max(Materiales.Num(), Malla ? Malla->GetMaterials().Num() : 0);
}

TArray<FName> UPoseableMeshComponent::GetMaterialSlotNames() const
{
	TArray<FName> R;
	if (Malla)
		for (const FSkeletalMaterial& M : Malla->GetMaterials()) R.Add(M.MaterialSlotName);
	return R;
}
