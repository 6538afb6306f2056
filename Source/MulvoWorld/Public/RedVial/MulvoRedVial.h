#pragma once
// The road network: one mesh per loaded cell.
#include "Framework/Actor.h"

class UMaterialInstanceDynamic;
class UProceduralMeshComponent;

class AMulvoRedVial : public AActor
{
	MULVO_CLASS(AMulvoRedVial, AActor)
public:
	AMulvoRedVial();
	~AMulvoRedVial() override;

private:
	TMap<uint64, TObjectPtr<UProceduralMeshComponent>> Celdas; // by cell key
	TObjectPtr<UMaterialInstanceDynamic> Asfalto = nullptr;
};
