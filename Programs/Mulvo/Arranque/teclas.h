#pragma once
// --teclas: keys and axes injected before given frames, read from "F KEY EVENT; ...".
#include "Input/InyeccionDeEntrada.h"

#include <string>
#include <vector>

namespace mulvo::arranque
{
	struct FTeclaInyectada
	{
		int64 Fotograma = 0; // injected before this frame (the first is 0)
		FEventoDeTecla Evento;
	};

	// EVENT is "pulsar", "soltar", or an axis value "x" or "x,y"; a mouse button's "pulsar X,Y" clicks at
	// that point of the viewport. Empty error: read; otherwise the message.
	std::vector<FTeclaInyectada> LeerTeclas(const std::string& Texto, std::string& Error);
}
