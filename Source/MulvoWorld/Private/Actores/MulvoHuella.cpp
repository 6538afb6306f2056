#include "Actores/MulvoHuella.h"

#include "Physics/ShapeComponents.h"
#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoHuella, "MulvoHuella")

AMulvoHuella::AMulvoHuella()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	// Queries on the visibility channel find it; nothing else collides with it.
	Malla->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Ignore);
	Malla->SetCollisionResponseToChannel(ECollisionChannel::Visibility, ECollisionResponse::Block);
	Bloqueo = CreateDefaultSubobject<UBoxComponent>("Bloqueo");
	Bloqueo->SetupAttachment(Malla);
	Bloqueo->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

AMulvoHuella::~AMulvoHuella() = default;
