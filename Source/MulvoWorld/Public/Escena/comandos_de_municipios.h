#pragma once
// The handlers of the towns' console commands; their rows are in the game mode's table.
#include "Core/Containers.h"
#include "Core/String.h"

class UWorld;

namespace mulvo::consola
{
	void Municipios(const TArray<FString>& Args, UWorld* Mundo);
	void PlanDe(const TArray<FString>& Args, UWorld* Mundo);
	void Carteles(const TArray<FString>& Args, UWorld* Mundo);
	void IrAMunicipio(const TArray<FString>& Args, UWorld* Mundo);
	void IrAlAyuntamiento(const TArray<FString>& Args, UWorld* Mundo);
	void Ayuntamiento(const TArray<FString>& Args, UWorld* Mundo);
}
