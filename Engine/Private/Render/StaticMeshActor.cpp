/*
 * Builds an actor around one static mesh component, created in its constructor with Static
 * mobility and used as root.
 */
#include "Render/StaticMeshActor.h"
#include "Render/StaticMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AStaticMeshActor, "StaticMeshActor")

AStaticMeshActor::AStaticMeshActor()
{
	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>("StaticMeshComponent0");
	StaticMeshComponent->SetMobility(EComponentMobility::Static);
	RootComponent = StaticMeshComponent;
}
