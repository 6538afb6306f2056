#include "Render/PoseableMeshComponent.h"

IMPLEMENT_MULVO_CLASS(UPoseableMeshComponent, "PoseableMeshComponent")

bool UPoseableMeshComponent::GetBoneTransformByName(FName Hueso, FTransform& Salida) const
{
	const FTransform* T = Huesos.Find(Hueso);
	if (!T) return false;
	Salida = *T;
	return true;
}
