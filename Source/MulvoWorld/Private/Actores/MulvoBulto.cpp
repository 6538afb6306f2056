#include "Actores/MulvoBulto.h"

#include "Physics/ShapeComponents.h"
#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoBulto, "MulvoBulto")

AMulvoBulto::AMulvoBulto()
{
	PrimaryActorTick.bCanEverTick = false;
	CajaFisica = CreateDefaultSubobject<UBoxComponent>("Caja");
	RootComponent = CajaFisica;
	CajaFisica->SetCollisionProfileName("PhysicsActor", true);
	// The look-at trace must find the crate.
	CajaFisica->SetCollisionResponseToChannel(ECollisionChannel::Visibility, ECollisionResponse::Block);
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	Malla->SetupAttachment(CajaFisica);
	Malla->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

AMulvoBulto::~AMulvoBulto() = default;
