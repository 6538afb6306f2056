#pragma once
// How console handlers read their arguments and find what they act on.
// Arguments are read by position; a missing one takes the command's default;
// numbers are read as the C conversions read them (no digits read 0) and
// integers beyond the type's range are clamped instead of wrapping.
#include "CoreMinimal.h"
#include "Framework/World.h"

#include <optional>

namespace mulvo::consola
{
	bool HayArgumento(const TArray<FString>& Args, int32 I);
	int32 ArgEntero(const TArray<FString>& Args, int32 I, int32 Defecto);
	std::optional<int32> ArgEnteroObligatorio(const TArray<FString>& Args, int32 I);
	double ArgReal(const TArray<FString>& Args, int32 I, double Defecto);
	std::optional<double> ArgRealObligatorio(const TArray<FString>& Args, int32 I);
	uint64 ArgU64(const TArray<FString>& Args, int32 I, uint64 Defecto);
	std::optional<uint64> ArgU64Obligatorio(const TArray<FString>& Args, int32 I);
	// The word at I compared without regard to ASCII case.
	bool PalabraEs(const TArray<FString>& Args, int32 I, const char* Palabra);
	// The word at I begins with the letter, in either case.
	bool EmpiezaPor(const TArray<FString>& Args, int32 I, char Letra);
	// The arguments from I on, joined with single blanks.
	FString UnirDesde(const TArray<FString>& Args, int32 I);

	// Readings of the commands whose arguments the console layer itself turns into an operation's input.
	std::optional<uint8> PartidoDeVotar(const TArray<FString>& Args);       // n - 1, clamped to 0..3
	std::optional<uint8> PropuestaDeProponer(const TArray<FString>& Args);  // clamped to 0..4
	int8 SentidoDeAlegar(const TArray<FString>& Args);                      // -1 for a word in "c", else +1
	std::optional<double> HorasDeHora(const TArray<FString>& Args);         // required real number of hours

	// The targets of a handler; null (and the handler does nothing) when the world or the target is missing.
	template <typename T> T* ModoDeJuego(UWorld* Mundo) { return Mundo ? Cast<T>(static_cast<UObject*>(Mundo->GetAuthGameMode())) : nullptr; }
	template <typename T> T* Controlador(UWorld* Mundo) { return Mundo ? Cast<T>(static_cast<UObject*>(Mundo->GetFirstPlayerController())) : nullptr; }
	template <typename T> T* Explorador(UWorld* Mundo)
	{
		APlayerController* PC = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
		return PC ? Cast<T>(static_cast<UObject*>(PC->GetPawn())) : nullptr;
	}
}
