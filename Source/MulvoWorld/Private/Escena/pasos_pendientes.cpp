// Steps of the per-frame sequence whose work belongs to other parts of the
// game: each keeps its place in the sequence and does nothing until that part is in.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

void AMulvoPrimeraEscenaGameMode::ActualizarGenteDeLosSitios() {}
void AMulvoPrimeraEscenaGameMode::ActualizarSitiosJuntoALaCarretera(const FMulvoGlobalCoord& Posicion) { (void)Posicion; }
