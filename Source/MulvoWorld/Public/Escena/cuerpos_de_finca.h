#pragma once
// The actors that show a plot: its surface, and the machine and implement at work on it.
#include "Cuerpos/MulvoCuerpo.h"
#include "Objects/Object.h"

namespace mulvo::escena
{
	struct CuerposDeFinca
	{
		TWeakObjectPtr<AMulvoCuerpo> Superficie, Maquina, Apero;
	};
}
