#pragma once
// Holds a simulated component towards a target, as a hand holds what it drags.
// Data only: the grabbed component and where it is wanted.
#include "Framework/Components.h"

class UPrimitiveComponent;

class UPhysicsHandleComponent : public UActorComponent
{
	MULVO_CLASS(UPhysicsHandleComponent, UActorComponent)
public:
	void GrabComponentAtLocation(UPrimitiveComponent* Componente, FName Hueso, const FVector& Punto);
	void ReleaseComponent() { GrabbedComponent = nullptr; }
	void SetTargetLocation(const FVector& P) { TargetLocation = P; }
	UPrimitiveComponent* GetGrabbedComponent() const { return GrabbedComponent; }
	FVector TargetLocation;
	float LinearStiffness = 750.f;
	float LinearDamping = 200.f;

private:
	UPrimitiveComponent* GrabbedComponent = nullptr;
};
