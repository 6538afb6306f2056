#pragma once
// A skinned mesh whose bones are posed one by one from code. Data only: the
// bone names and their transforms in component space.
#include "Render/PrimitiveComponent.h"

class UPoseableMeshComponent : public UPrimitiveComponent
{
	MULVO_CLASS(UPoseableMeshComponent, UPrimitiveComponent)
public:
	void SetBoneTransformByName(FName Hueso, const FTransform& T) { Huesos.Add(Hueso, T); }
	// False when the bone was never posed.
	bool GetBoneTransformByName(FName Hueso, FTransform& Salida) const;
	int32 NumPosedBones() const { return Huesos.Num(); }

private:
	TMap<FName, FTransform> Huesos;
};
