#pragma once
// The master materials the game's instances are made from, as the engine's own stand-ins: the
// procedural surfaces ("/Game/Materiales/M_Props.M_Props"), the ground ("M_Terreno") and the
// engine's vertex-colour debug material, found by path; lit signs ("M_Rotulo") and lights
// ("M_Luz") of the real content, found only once mounted. Made on first use, kept for the run.
#include "Objects/Object.h"

#include <string>

namespace mulvo::activos
{
	// The master at that lower-case path, or null when it names none.
	UObject* MaterialMaestro(const std::string& RutaEnMinusculas);
}
