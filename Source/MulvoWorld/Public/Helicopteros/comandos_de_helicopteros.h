#pragma once
// The rotorcraft commands: their table.
#include "Consola/MulvoComandos.h"

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDeHelicopteros();
}
