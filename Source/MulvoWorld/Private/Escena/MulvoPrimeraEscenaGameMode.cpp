#include "Escena/MulvoPrimeraEscenaGameMode.h"

IMPLEMENT_MULVO_CLASS(AMulvoPrimeraEscenaGameMode, "MulvoPrimeraEscenaGameMode")

AMulvoPrimeraEscenaGameMode::AMulvoPrimeraEscenaGameMode() = default;
AMulvoPrimeraEscenaGameMode::~AMulvoPrimeraEscenaGameMode() = default;
