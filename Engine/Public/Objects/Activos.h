#pragma once
// Assets by object path ("/Game/Real/Vegetacion/roca_bolo/SM_roca_bolo.SM_roca_bolo"):
// what content a run has mounted. A path never mounted finds none, quietly, which is
// how every lookup ends when the game runs without imported content; only the engine's own
// basic shapes and master materials (the surfaces, the ground, lit signs "/Game/Real/M_Rotulo",
// lamps "/Game/Real/M_Luz") are always there, unless a mounted asset takes their path.
#include "Objects/Object.h"

namespace FActivos
{
	// Paths compare without regard to case, as the engine's package names do. Mounting null makes
	// the path find nothing until it is taken down (content without that asset).
	void Montar(const FString& Ruta, UObject* Objeto);
	void Desmontar(const FString& Ruta);
	UObject* Buscar(const FString& Ruta);
}

// The asset at that path when it is of class T; null otherwise.
template <typename T> T* CargarActivo(const FString& Ruta) { return Cast<T>(FActivos::Buscar(Ruta)); }
