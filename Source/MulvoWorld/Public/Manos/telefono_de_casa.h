#pragma once
// The house telephone has no mesh a trace could hit: it is offered to the look-at pick
// while the viewer stands within 4.5 m (horizontally) of it.
#include "CoreMinimal.h"

namespace mulvo::escena
{
	// The telephone point of a house (its frame, its length along x and its floor level, cm):
	// half the length plus 160 cm along x, on the floor. True with the pick box around it
	// (1 m square, 2.1 m high) when the viewer is within 450 cm horizontally.
	bool telefono_de_casa_a_mano(const FVector& Visor, const FTransform& MarcoDeLaCasa, float Largo, float NivelDelSuelo, FVector& Minimo,
	                             FVector& Maximo);
}
