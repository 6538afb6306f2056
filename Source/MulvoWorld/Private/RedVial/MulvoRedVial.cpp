#include "RedVial/MulvoRedVial.h"

IMPLEMENT_MULVO_CLASS(AMulvoRedVial, "MulvoRedVial")

AMulvoRedVial::AMulvoRedVial()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>("Raiz");
}

AMulvoRedVial::~AMulvoRedVial() = default;
