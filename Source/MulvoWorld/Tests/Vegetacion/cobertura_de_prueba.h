#pragma once
// The near ground cover goes in on steps after the one that asked for it, a few samples a step:
// the tests step the vegetation until nothing is being placed.
#include "Platform/Tasks.h"
#include "Vegetacion/MulvoVegetacion.h"

namespace mulvo::prueba
{
	// Steps at the player's point until no sample is in flight; the number of steps taken.
	inline int asentar_cobertura(AMulvoVegetacion* V, const FMulvoGlobalCoord& Jugador, const FMulvoGlobalCoord& Origen, const AMulvoTerrenoActor* Terreno)
	{
		int Pasos = 0;
		while (V->NumMuestrasDeCoberturaEnCurso() > 0 && Pasos < 100)
		{
			FPoolDeTareas::Get().EsperarTodas();
			V->SeguirAlJugador(Jugador, Origen, Terreno);
			++Pasos;
		}
		return Pasos;
	}
}
