#pragma once
// The console commands of the world actors and the walking player: their table.
#include "Consola/MulvoComandos.h"

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDeActores();
}
