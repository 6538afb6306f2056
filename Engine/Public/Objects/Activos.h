#pragma once
// Assets by object path ("/Game/Real/Vegetacion/roca_bolo/SM_roca_bolo.SM_roca_bolo"):
// what content a run has mounted. A path never mounted finds none, quietly, which is
// how every lookup ends when the game runs without imported content.
#include "Objects/Object.h"

namespace FActivos
{
	// Paths compare without regard to case, as the engine's package names do.
	void Montar(const FString& Ruta, UObject* Objeto);
	void Desmontar(const FString& Ruta);
	UObject* Buscar(const FString& Ruta);
	// The engine's stand-ins for the real content's masters of lit signs and lights, mounted at
	// "/Game/Real/M_Rotulo.M_Rotulo" and "/Game/Real/M_Luz.M_Luz". A run without the real content
	// never has them: the game then draws its plain fallbacks.
	void MontarMaestrosReales();
}

// The asset at that path when it is of class T; null otherwise.
template <typename T> T* CargarActivo(const FString& Ruta) { return Cast<T>(FActivos::Buscar(Ruta)); }
