#pragma once
// Reading a controls file with its key names checked: a name EsTeclaConocida does not know is
// refused as the rebinding command refuses it, and the action keeps its default.
#include "Manos/tabla_de_controles.h"

#include <functional>

namespace mulvo::escena
{
	// As leer_texto_de_controles; Rehusadas, when given, counts the key lines refused.
	TablaDeControles leer_texto_de_controles_con_teclas(std::string_view Texto, const std::function<bool(std::string_view)>& EsTeclaConocida,
	                                                     int32* Rehusadas);
}
