#include "Actores/MulvoCuerpo.h"

IMPLEMENT_MULVO_CLASS(AMulvoCuerpo, "MulvoCuerpo")

AMulvoCuerpo::AMulvoCuerpo()
{
	PrimaryActorTick.bCanEverTick = false;
	Raiz = CreateDefaultSubobject<USceneComponent>("Raiz");
	RootComponent = Raiz;
}

AMulvoCuerpo::~AMulvoCuerpo() = default;
