#pragma once
// The player controller of a test world.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"

inline AMulvoPlayerController* ControladorDe(MundoDePrueba& M) { return Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController()); }
