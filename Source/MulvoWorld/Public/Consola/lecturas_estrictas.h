#pragma once
// Strict readings of console arguments, for the commands that spend money, sign, dismiss, close,
// give or throw away, and for the positions of the commands that move the player or the camera:
// nonsense is not read as 0 but refused with one line, "No se hace nada: <why>. Uso: <use>", on
// the console and in the log, and the handler then changes nothing.
#include "CoreMinimal.h"
#include "MulvoGlobalCoord.h"

#include <optional>

namespace mulvo::consola
{
	void RehusarOrden(const FString& Motivo, const char* Uso);
	// The argument at I, an integer written whole (optional sign, digits, nothing after) within Min..Max; refused otherwise.
	std::optional<int32> EnteroOUso(const TArray<FString>& Args, int32 I, int32 Min, int32 Max, const char* Uso);
	// The same for an argument that may be missing: Defecto then; refused only when present and not such a number.
	std::optional<int32> EnteroOpcionalOUso(const TArray<FString>& Args, int32 I, int32 Defecto, int32 Min, int32 Max, const char* Uso);
	// A real number written whole and finite (no "nan", "inf" or trailing letters); Defecto when missing; refused otherwise.
	std::optional<double> RealOUso(const TArray<FString>& Args, int32 I, double Defecto, const char* Uso);
	// True (and refused) when more than Maximo arguments were given.
	bool SobranArgumentos(const TArray<FString>& Args, int32 Maximo, const char* Uso);
	// True (and refused) when the engine position is not finite or lies outside the region.
	bool PosicionFuera(const FVector& P, const FMulvoGlobalCoord& Origen, const char* Uso);
	// An unsigned 64-bit number written in digits alone (a seed); refused when missing or anything else.
	std::optional<uint64> NaturalOUso(const TArray<FString>& Args, int32 I, const char* Uso);
	// A whole integer and nothing else; nullopt otherwise.
	std::optional<int64> EnteroExacto(const FString& Texto);
	// A finite real number and nothing else ("nan", "inf", "1e999" and trailing letters are not); nullopt otherwise.
	std::optional<double> RealExacto(const FString& Texto);
	// An unsigned 64-bit number in digits alone; nullopt otherwise.
	std::optional<uint64> NaturalExacto(const FString& Texto);
	// The refusal of a position outside the region.
	inline constexpr const char* MotivoDePosicionFuera = "esa posicion no es un numero o queda fuera de la region (20.000 km a cada lado)";
}
