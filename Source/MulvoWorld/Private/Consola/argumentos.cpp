/*
 * Reads console arguments by position from an array of words that is already split. The plain
 * readers fall back to a default when the index is missing, the Obligatorio ones to nullopt;
 * neither kind judges whether the text really is a number. The readers at the end build on these
 * to give single commands the value they work with.
 */
#include "Consola/argumentos.h"

#include <algorithm>

namespace mulvo::consola
{
	bool HayArgumento(const TArray<FString>& Args, int32 I) { return Args.IsValidIndex(I); }

	int32 ArgEntero(const TArray<FString>& Args, int32 I, int32 Defecto) { return HayArgumento(Args, I) ? FCString::Atoi(*Args[I]) : Defecto; }

	std::optional<int32> ArgEnteroObligatorio(const TArray<FString>& Args, int32 I)
	{
		if (!HayArgumento(Args, I)) return std::nullopt;
		return FCString::Atoi(*Args[I]);
	}

	double ArgReal(const TArray<FString>& Args, int32 I, double Defecto) { return HayArgumento(Args, I) ? FCString::Atod(*Args[I]) : Defecto; }

	std::optional<double> ArgRealObligatorio(const TArray<FString>& Args, int32 I)
	{
		if (!HayArgumento(Args, I)) return std::nullopt;
		return FCString::Atod(*Args[I]);
	}

	uint64 ArgU64(const TArray<FString>& Args, int32 I, uint64 Defecto) { return HayArgumento(Args, I) ? FCString::Strtoui64(*Args[I]) : Defecto; }

	std::optional<uint64> ArgU64Obligatorio(const TArray<FString>& Args, int32 I)
	{
		if (!HayArgumento(Args, I)) return std::nullopt;
		return FCString::Strtoui64(*Args[I]);
	}

	bool PalabraEs(const TArray<FString>& Args, int32 I, const char* Palabra)
	{
		return HayArgumento(Args, I) && Args[I].Equals(FString(Palabra), ESearchCase::IgnoreCase);
	}

	// The IsEmpty test comes before Args[I][0], which an empty word does not have. Both letters
	// are lowered, so the match ignores case.
	bool EmpiezaPor(const TArray<FString>& Args, int32 I, char Letra)
	{
		return HayArgumento(Args, I) && !Args[I].IsEmpty() && texto::Minuscula(Args[I][0]) == texto::Minuscula(Letra);
	}

	FString UnirDesde(const TArray<FString>& Args, int32 I)
	{
		TArray<FString> Resto;
		for (int32 K = std::max(0, I); K < Args.Num(); ++K) Resto.Add(Args[K]);
		return FString::Join(Resto, " ");
	}

	// Parties are typed from 1 and returned from 0: 1 gives 0, 4 gives 3, and 0 or 9 are pulled to
	// 0 and 3.
	std::optional<uint8> PartidoDeVotar(const TArray<FString>& Args)
	{
		std::optional<int32> N = ArgEnteroObligatorio(Args, 0);
		if (!N) return std::nullopt;
		// Subtract in 64 bits: INT32_MIN - 1 must not wrap to the top party.
		return uint8(std::clamp<int64>(int64(*N) - 1, 0, 3));
	}

	// Used as typed, without PartidoDeVotar's step down by one: 4 stays 4, 7 becomes 4, -2 becomes
	// 0.
	std::optional<uint8> PropuestaDeProponer(const TArray<FString>& Args)
	{
		std::optional<int32> N = ArgEnteroObligatorio(Args, 0);
		if (!N) return std::nullopt;
		return uint8(std::clamp(*N, 0, 4));
	}

	int8 SentidoDeAlegar(const TArray<FString>& Args) { return EmpiezaPor(Args, 0, 'c') ? int8(-1) : int8(1); }

	std::optional<double> HorasDeHora(const TArray<FString>& Args) { return ArgRealObligatorio(Args, 0); }
}
