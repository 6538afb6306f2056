#include "MulvoHudPrimeraEscena.h"

IMPLEMENT_MULVO_CLASS(AMulvoHudPrimeraEscena, "MulvoHudPrimeraEscena")

AMulvoHudPrimeraEscena::AMulvoHudPrimeraEscena() = default;
AMulvoHudPrimeraEscena::~AMulvoHudPrimeraEscena() = default;
