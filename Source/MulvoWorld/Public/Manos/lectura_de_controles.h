#pragma once
// Reading a controls file with its key names checked: a name EsTeclaConocida does not know is
// refused as the rebinding command refuses it, and the action keeps its default.
#include "Manos/tabla_de_controles.h"

#include <functional>

namespace mulvo::escena
{
	// As leer_texto_de_controles; Rehusadas, when given, counts the lines the table could not use:
	// an unknown key or action, a key name that is unknown, does not suit its slot or holds a
	// control byte, a second line for one slot, a key put back because it clashed.
	TablaDeControles leer_texto_de_controles_con_teclas(std::string_view Texto, const std::function<bool(std::string_view)>& EsTeclaConocida,
	                                                     int32* Rehusadas);
}
