#pragma once
// The switches the program was started with, as the game reads them ("MulvoVolcarLugares").
// The runner sets them from its options; names compare without regard to case.
#include "CoreMinimal.h"

struct FLineaDeOrdenes
{
	static void PonerInterruptor(const FString& Nombre);
	static void QuitarInterruptor(const FString& Nombre);
	static bool TieneInterruptor(const FString& Nombre);
	static void Vaciar();
};
