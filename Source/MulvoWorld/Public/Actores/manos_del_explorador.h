#pragma once
// Where the walking player's hands are this frame and what they show (built by the
// controller), and two small services of the character: an actor's global coordinate.
#include "CoreMinimal.h"
#include "MulvoGlobalCoord.h"

class AActor;

struct PosturaDeManos
{
	float BajadaDeCamara = 0.f; // cm below the base eye height
	FVector ManoIzquierda, ManoDerecha; // cm, camera space
	float CabeceoDeHerramienta = 0.f;  // degrees
	bool bMostrarHerramienta = false;
	bool bMostrarCarga = false;
};

// The game mode's origin (zero without one) plus the actor's location, in millimetres.
FMulvoGlobalCoord CoordenadaGlobalDe(const AActor* Actor);
