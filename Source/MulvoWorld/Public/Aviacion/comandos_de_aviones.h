#pragma once
// The commands that put aircraft on show in front of the player and take them away: their table.
#include "Consola/MulvoComandos.h"

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDeAviones();
}
