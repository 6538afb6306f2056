#pragma once
// The commands that put the player in front of a piece of furniture, a plant, a point or a
// world object and turn the view to it: their table.
#include "Consola/MulvoComandos.h"

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDeInspeccion();
}
