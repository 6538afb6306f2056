#include "Actores/MulvoHitoVida.h"

#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoHitoVida, "MulvoHitoVida")

AMulvoHitoVida::AMulvoHitoVida()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	Malla->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Malla->SetCollisionObjectType(ECollisionChannel::WorldStatic);
	Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Block);
	// Lit from the start, before the kind sets its own colour and strength.
	Luz = CreateDefaultSubobject<UPointLightComponent>("Luz");
	Luz->SetupAttachment(Malla);
	Luz->SetIntensity(450.f);
	Luz->SetAttenuationRadius(900.f);
	Luz->SetCastShadows(false);
}

AMulvoHitoVida::~AMulvoHitoVida() = default;
