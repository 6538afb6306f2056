#pragma once
// An actor that is one static mesh: its component is the root.
#include "Framework/Actor.h"

class UStaticMeshComponent;

class AStaticMeshActor : public AActor
{
	MULVO_CLASS(AStaticMeshActor, AActor)
public:
	AStaticMeshActor();
	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	UStaticMeshComponent* StaticMeshComponent = nullptr;
};
