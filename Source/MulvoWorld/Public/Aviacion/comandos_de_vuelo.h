#pragma once
// The commands of flying an aircraft and of the cockpit the player is in: their table.
#include "Consola/MulvoComandos.h"

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDeVuelo();
}
