#include "Actores/MulvoExplorador.h"

#include "Render/CameraComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoExplorador, "MulvoExplorador")

AMulvoExplorador::AMulvoExplorador()
{
	PrimaryActorTick.bCanEverTick = true;
	Camara = CreateDefaultSubobject<UCameraComponent>("Camara");
	// The engine's character brings no capsule here, so the camera carries the pawn.
	if (RootComponent) Camara->SetupAttachment(RootComponent);
	else RootComponent = Camara;
	Camara->bUsePawnControlRotation = true;
}

AMulvoExplorador::~AMulvoExplorador() = default;
