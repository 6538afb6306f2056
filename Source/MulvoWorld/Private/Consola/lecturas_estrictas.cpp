/*
 * Parses numbers strictly: a word with anything left over after the number gives nullopt. The OUso
 * readers build on the Exacto parsers and report a refusal, with the usage text, before they
 * return nullopt, so their caller only has to stop. The refusals all go through RehusarOrden,
 * which sends the same line to the console and to the log.
 */
#include "Consola/lecturas_estrictas.h"
#include "Consola/argumentos.h"
#include "Consola/lector_de_argumentos.h"
#include "Console/ConsoleManager.h"
#include "RegionDelMundo.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace mulvo::consola
{
	std::optional<int64> EnteroExacto(const FString& Texto)
	{
		const std::string T = Texto.Utf8();
		size_t I = 0;
		if (I < T.size() && (T[I] == '+' || T[I] == '-')) ++I;
		// The sign counts towards the 19 characters, so a signed number may have 18 digits at
		// most. Longer ones give nullopt, and MotivoDeUno then tells them from plain words with
		// PareceEnteroLargo.
		if (I == T.size() || T.size() > 19) return std::nullopt;
		for (size_t K = I; K < T.size(); ++K)
			if (T[K] < '0' || T[K] > '9') return std::nullopt;
		return std::strtoll(T.c_str(), nullptr, 10);
	}

	void RehusarOrden(const FString& Motivo, const char* Uso)
	{
		const FString Linea = FString::Printf("No se hace nada: %s. Uso: %s", *Motivo, Uso);
		ImprimirEnConsola(Linea);
		UE_LOG(LogMulvo, Log, "[MulvoConsola] %s", *Linea);
	}

	std::optional<int32> EnteroOUso(const TArray<FString>& Args, int32 I, int32 Min, int32 Max, const char* Uso)
	{
		if (!HayArgumento(Args, I))
		{
			RehusarOrden("falta un numero", Uso);
			return std::nullopt;
		}
		const std::optional<int64> N = EnteroExacto(Args[I]);
		// The range is compared in 64 bits and the cast comes after it, so 5000000000 is refused
		// and not wrapped into an int32.
		if (N && *N >= Min && *N <= Max) return int32(*N);
		RehusarOrden(FString::Printf("%s no es un numero de %d a %d", *Citado(Args[I]), Min, Max), Uso);
		return std::nullopt;
	}

	std::optional<uint64> NaturalExacto(const FString& Texto)
	{
		const std::string T = Texto.Utf8();
		uint64 N = 0;
		// The largest uint64 has 20 digits. Leading zeros count towards that length too.
		if (T.empty() || T.size() > 20) return std::nullopt;
		for (const char C : T)
		{
			const uint64 D = uint64(C - '0');
			// Checks that N * 10 + D fits before computing it. With N at 1844674407370955161, a 5
			// still fits and a 6 is refused. A sign is not a digit, so "+5" fails as well.
			if (C < '0' || C > '9' || N > (~uint64(0) - D) / 10) return std::nullopt;
			N = N * 10 + D;
		}
		return N;
	}

	std::optional<double> RealExacto(const FString& Texto)
	{
		const std::string T = Texto.Utf8();
		if (T.empty()) return std::nullopt;
		char* Fin = nullptr;
		errno = 0;
		const double V = std::strtod(T.c_str(), &Fin);
		// Fin must reach the end of the word, so "3x" fails. The isfinite test refuses "inf",
		// "nan" and values too large for a double, such as 1e999.
		if (Fin != T.c_str() + T.size() || !std::isfinite(V)) return std::nullopt;
		return V;
	}

	std::optional<uint64> NaturalOUso(const TArray<FString>& Args, int32 I, const char* Uso)
	{
		if (!HayArgumento(Args, I))
		{
			RehusarOrden("falta un numero", Uso);
			return std::nullopt;
		}
		if (const std::optional<uint64> N = NaturalExacto(Args[I])) return N;
		RehusarOrden(FString::Printf("%s no es un numero natural de 64 bits", *Citado(Args[I])), Uso);
		return std::nullopt;
	}

	std::optional<int32> EnteroOpcionalOUso(const TArray<FString>& Args, int32 I, int32 Defecto, int32 Min, int32 Max, const char* Uso)
	{
		// Defecto covers only absence and is not checked against Min and Max. A word that is
		// present but wrong is refused, not replaced by the default.
		return HayArgumento(Args, I) ? EnteroOUso(Args, I, Min, Max, Uso) : std::optional<int32>(Defecto);
	}

	std::optional<double> RealOUso(const TArray<FString>& Args, int32 I, double Defecto, const char* Uso)
	{
		if (!HayArgumento(Args, I)) return Defecto;
		if (const std::optional<double> V = RealExacto(Args[I])) return V;
		RehusarOrden(FString::Printf("%s no es un numero", *Citado(Args[I])), Uso);
		return std::nullopt;
	}

	// True means there were too many words and the refusal is already out. It names the first one
	// too many: with Maximo 2, that is Args[2].
	bool SobranArgumentos(const TArray<FString>& Args, int32 Maximo, const char* Uso)
	{
		if (Args.Num() <= Maximo) return false;
		RehusarOrden(FString::Printf("sobra %s", *Citado(Args[Maximo])), Uso);
		return true;
	}

	bool PosicionFuera(const FVector& P, const FMulvoGlobalCoord& Origen, const char* Uso)
	{
		if (VectorEnLaRegion(P, Origen)) return false;
		RehusarOrden(MotivoDePosicionFuera, Uso);
		return true;
	}
}
