#pragma once
// How console handlers read their arguments and find what they act on.
// Arguments are read by position; a missing one takes the command's default;
// numbers are read as the C conversions read them (no digits read 0) and
// integers beyond the type's range are clamped instead of wrapping.
#include "CoreMinimal.h"
#include "Framework/World.h"
#include "MulvoGlobalCoord.h"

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

	// Strict readings, for the commands that spend money, sign, dismiss, close, give or throw away,
	// and for the positions of the commands that move the player or the camera: nonsense is not
	// read as 0 but refused with one line, "No se hace nada: <why>. Uso: <use>", on the console
	// and in the log, and the handler then changes nothing.
	void RehusarOrden(const FString& Motivo, const char* Uso);
	// The argument at I, an integer written whole (optional sign, digits, nothing after) within Min..Max; refused otherwise.
	std::optional<int32> EnteroOUso(const TArray<FString>& Args, int32 I, int32 Min, int32 Max, const char* Uso);
	// The same for an argument that may be missing: Defecto then; refused only when present and not such a number.
	std::optional<int32> EnteroOpcionalOUso(const TArray<FString>& Args, int32 I, int32 Defecto, int32 Min, int32 Max, const char* Uso);
	// A real number written whole and finite (no "nan", "inf" or trailing letters); refused otherwise.
	std::optional<double> RealOUso(const TArray<FString>& Args, int32 I, double Defecto, const char* Uso);
	// True (and refused) when more than Maximo arguments were given.
	bool SobranArgumentos(const TArray<FString>& Args, int32 Maximo, const char* Uso);
	// True (and refused) when the engine position is not finite or lies outside the region.
	bool PosicionFuera(const FVector& P, const FMulvoGlobalCoord& Origen, const char* Uso);
	// The exact integer reading without a refusal: nullopt for anything but a whole integer.
	std::optional<int64> EnteroExacto(const FString& Texto);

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
