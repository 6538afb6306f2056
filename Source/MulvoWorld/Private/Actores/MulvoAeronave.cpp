#include "Actores/MulvoAeronave.h"

IMPLEMENT_MULVO_CLASS(AMulvoAeronave, "MulvoAeronave")

AMulvoAeronave::AMulvoAeronave()
{
	PrimaryActorTick.bCanEverTick = true;
	Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
}

AMulvoAeronave::~AMulvoAeronave() = default;
