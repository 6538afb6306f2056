#include "Actores/MulvoEscalera.h"

#include "Physics/ShapeComponents.h"
#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoEscalera, "MulvoEscalera")

AMulvoEscalera::AMulvoEscalera()
{
	PrimaryActorTick.bCanEverTick = false;
	Caja = CreateDefaultSubobject<UBoxComponent>("Caja");
	RootComponent = Caja;
	Caja->SetCollisionProfileName("BlockAllDynamic", true);
	// The walker climbs the ladder rather than bumping into it.
	Caja->SetCollisionResponseToChannel(ECollisionChannel::Pawn, ECollisionResponse::Ignore);
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	Malla->SetupAttachment(Caja);
	Malla->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

AMulvoEscalera::~AMulvoEscalera() = default;
