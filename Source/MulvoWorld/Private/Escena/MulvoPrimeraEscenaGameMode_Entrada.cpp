// What the walker's input hands to the game mode for the farm machine (the train's are in
// _Cabina.cpp and _VistasDeTren.cpp). Filled in by the farming work; until then they change nothing.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

void AMulvoPrimeraEscenaGameMode::Apero() {}
void AMulvoPrimeraEscenaGameMode::Enganche() {}
void AMulvoPrimeraEscenaGameMode::Plaza() {}
void AMulvoPrimeraEscenaGameMode::BajarDeLaMaquina(int32) {}
bool AMulvoPrimeraEscenaGameMode::SubirALaMaquinaCercana() { return false; }
void AMulvoPrimeraEscenaGameMode::MandosDeLaMaquina(float A, float B) { ConducirMaquina(A, B); }
