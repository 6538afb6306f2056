#pragma once
// The master materials the game's instances are made from, as the engine's own stand-ins: the
// procedural surfaces ("/Game/Materiales/M_Props.M_Props"), the ground ("M_Terreno"), lit signs
// and panels ("/Game/Real/M_Rotulo.M_Rotulo", dark until "Encendido" is set), lamps
// ("/Game/Real/M_Luz.M_Luz", off until "Intensidad" is set) and the engine's vertex-colour debug
// material, found by path. Made on first use, kept for the run.
#include "Objects/Object.h"

#include <string>

namespace mulvo::activos
{
	// The master at that lower-case path, or null when it names none.
	UObject* MaterialMaestro(const std::string& RutaEnMinusculas);
}
