/*
 * Declares console handlers that share one signature, an argument list and a world pointer, so
 * that one kind of table row can refer to any of them, plus a helper that turns a word into a
 * signed direction.
 */
#pragma once
// The handlers of the towns' console commands; their rows are in the game mode's table.
#include "Core/Containers.h"
#include "Core/String.h"

// A forward declaration is enough while the handlers take only a pointer; code that uses the
// world's members needs the full type.
class UWorld;

namespace mulvo::consola
{
	// With no return value, a handler cannot tell its caller through a result that an argument was
	// refused.
	void Municipios(const TArray<FString>& Args, UWorld* Mundo);
	void PlanDe(const TArray<FString>& Args, UWorld* Mundo);
	void Carteles(const TArray<FString>& Args, UWorld* Mundo);
	void IrAMunicipio(const TArray<FString>& Args, UWorld* Mundo);
	void IrAlAyuntamiento(const TArray<FString>& Args, UWorld* Mundo);
	void Ayuntamiento(const TArray<FString>& Args, UWorld* Mundo);
	void AlMostrador(const TArray<FString>& Args, UWorld* Mundo);
	void Votar(const TArray<FString>& Args, UWorld* Mundo);
	void Proponer(const TArray<FString>& Args, UWorld* Mundo);
	void Alegar(const TArray<FString>& Args, UWorld* Mundo);
	void AccionAyuntamiento(const TArray<FString>& Args, UWorld* Mundo);
	void Espacios(const TArray<FString>& Args, UWorld* Mundo);
	void ApoyarEspacio(const TArray<FString>& Args, UWorld* Mundo);
	void CartaOcio(const TArray<FString>& Args, UWorld* Mundo);
	void Aldea(const TArray<FString>& Args, UWorld* Mundo);
	void IrAlCartel(const TArray<FString>& Args, UWorld* Mundo);
	void IrAGente(const TArray<FString>& Args, UWorld* Mundo);
	void IrASuperficie(const TArray<FString>& Args, UWorld* Mundo);
	void Apoyar(const TArray<FString>& Args, UWorld* Mundo);
	// -1 (against) for a word starting with "c", as "contra"; 1 otherwise.
	int32 SentidoDeLaAlegacion(const FString& Palabra);
}
