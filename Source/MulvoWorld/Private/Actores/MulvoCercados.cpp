#include "Actores/MulvoCercados.h"

#include "Render/ProceduralMeshComponent.h"

IMPLEMENT_MULVO_CLASS(AMulvoCercados, "MulvoCercados")

AMulvoCercados::AMulvoCercados()
{
	PrimaryActorTick.bCanEverTick = false;
	Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Cercados");
	RootComponent = Malla;
	Malla->bUseAsyncCooking = true;
	Malla->SetCastShadow(true);
}

AMulvoCercados::~AMulvoCercados() = default;
