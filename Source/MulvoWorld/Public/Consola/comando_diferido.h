#pragma once
// What mulvo.Despues's timer runs when it fires.
#include "CoreMinimal.h"
#include "Objects/Object.h"

class UWorld;

namespace mulvo::escena
{
	// While the world and the engine still exist, the line runs in that world as if typed, its
	// output to the log; otherwise nothing.
	void ejecutar_comando_diferido(const TWeakObjectPtr<UWorld>& Mundo, const FString& Linea);
}
