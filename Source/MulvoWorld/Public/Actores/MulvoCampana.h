#pragma once
// The open parachute's canopy.
#include "Framework/Actor.h"

class UProceduralMeshComponent;

class AMulvoCampana : public AActor
{
	MULVO_CLASS(AMulvoCampana, AActor)
public:
	AMulvoCampana();
	~AMulvoCampana() override;

	UProceduralMeshComponent* GetMalla() const { return Malla; }

private:
	TObjectPtr<UProceduralMeshComponent> Malla = nullptr;
};
