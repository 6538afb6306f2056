/*
 * Records the grabbed component and its target point; the bone name is ignored and nothing is
 * moved.
 */
#include "Physics/PhysicsHandleComponent.h"
#include "Render/PrimitiveComponent.h"

IMPLEMENT_MULVO_CLASS(UPhysicsHandleComponent, "PhysicsHandleComponent")

void UPhysicsHandleComponent::GrabComponentAtLocation(UPrimitiveComponent* Componente, FName Hueso, const FVector& Punto)
{
	(void)Hueso;
	GrabbedComponent = Componente;
	TargetLocation = Punto;
}
