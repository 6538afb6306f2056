// What the walker's input hands to the game mode: the farm machine, the train cab and its camera.
// Filled in by the farming and railway work; until then they change nothing.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

void AMulvoPrimeraEscenaGameMode::Apero() {}
void AMulvoPrimeraEscenaGameMode::Enganche() {}
void AMulvoPrimeraEscenaGameMode::Plaza() {}
void AMulvoPrimeraEscenaGameMode::CamaraTren() {}
void AMulvoPrimeraEscenaGameMode::BajarDeLaMaquina(int32) {}
bool AMulvoPrimeraEscenaGameMode::SubirALaMaquinaCercana() { return false; }
void AMulvoPrimeraEscenaGameMode::MandosDeLaMaquina(float A, float B) { ConducirMaquina(A, B); }
void AMulvoPrimeraEscenaGameMode::MandosDelTren(double, double) {}
void AMulvoPrimeraEscenaGameMode::RearmarFreno() {}
