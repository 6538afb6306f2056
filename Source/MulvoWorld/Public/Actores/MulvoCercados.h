#pragma once
// The fences around the home village, all in one mesh.
#include "Framework/Actor.h"

class UProceduralMeshComponent;

class AMulvoCercados : public AActor
{
	MULVO_CLASS(AMulvoCercados, AActor)
public:
	AMulvoCercados();
	~AMulvoCercados() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
};
