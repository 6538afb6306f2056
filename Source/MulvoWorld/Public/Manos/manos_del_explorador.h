#pragma once
// Where the walking player's hands are this frame and what they show (built by the
// controller), and two small services of the character: an actor's global coordinate
// and the use points near a place.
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

// A use point found near a place.
struct PuntoDeUsoCercano
{
	AActor* Actor = nullptr; // the owner's actor
	FVector Punto, Base, Direccion;
	float Altura = 0.f;
	bool bLibre = false; // a single point (kind 0), not a piece of furniture
};
// Appends, in registry order, every live point with a height above 0 whose base lies
// within the radius of the centre across the ground.
void PuntosCercanos(const FVector2D& Centro, double Radio, TArray<PuntoDeUsoCercano>& Salida);
