#include "Actores/MulvoCampana.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoCampana, "MulvoCampana")

AMulvoCampana::AMulvoCampana()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
	RootComponent = Malla;
	Malla->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Malla->SetCastShadow(true);
}

AMulvoCampana::~AMulvoCampana() = default;
