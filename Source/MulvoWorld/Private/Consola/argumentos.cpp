#include "Consola/argumentos.h"

#include "Console/ConsoleManager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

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

	std::optional<int64> EnteroExacto(const FString& Texto)
	{
		const std::string T = Texto.Utf8();
		size_t I = 0;
		if (I < T.size() && (T[I] == '+' || T[I] == '-')) ++I;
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
		if (N && *N >= Min && *N <= Max) return int32(*N);
		RehusarOrden(FString::Printf("\"%s\" no es un numero de %d a %d", *Args[I], Min, Max), Uso);
		return std::nullopt;
	}

	std::optional<int32> EnteroOpcionalOUso(const TArray<FString>& Args, int32 I, int32 Defecto, int32 Min, int32 Max, const char* Uso)
	{
		return HayArgumento(Args, I) ? EnteroOUso(Args, I, Min, Max, Uso) : std::optional<int32>(Defecto);
	}

	std::optional<double> RealOUso(const TArray<FString>& Args, int32 I, double Defecto, const char* Uso)
	{
		if (!HayArgumento(Args, I)) return Defecto;
		const std::string T = Args[I].Utf8();
		char* Fin = nullptr;
		errno = 0;
		const double V = T.empty() ? 0.0 : std::strtod(T.c_str(), &Fin);
		if (!T.empty() && Fin == T.c_str() + T.size() && std::isfinite(V)) return V;
		RehusarOrden(FString::Printf("\"%s\" no es un numero", *Args[I]), Uso);
		return std::nullopt;
	}

	bool SobranArgumentos(const TArray<FString>& Args, int32 Maximo, const char* Uso)
	{
		if (Args.Num() <= Maximo) return false;
		RehusarOrden(FString::Printf("sobra \"%s\"", *Args[Maximo]), Uso);
		return true;
	}

	bool PosicionFuera(const FVector& P, const FMulvoGlobalCoord& Origen, const char* Uso)
	{
		if (VectorEnLaRegion(P, Origen)) return false;
		RehusarOrden("esa posicion no es un numero o queda fuera de la region (20.000 km a cada lado)", Uso);
		return true;
	}

	std::optional<uint8> PartidoDeVotar(const TArray<FString>& Args)
	{
		std::optional<int32> N = ArgEnteroObligatorio(Args, 0);
		if (!N) return std::nullopt;
		// Subtract in 64 bits: INT32_MIN - 1 must not wrap to the top party.
		return uint8(std::clamp<int64>(int64(*N) - 1, 0, 3));
	}

	std::optional<uint8> PropuestaDeProponer(const TArray<FString>& Args)
	{
		std::optional<int32> N = ArgEnteroObligatorio(Args, 0);
		if (!N) return std::nullopt;
		return uint8(std::clamp(*N, 0, 4));
	}

	int8 SentidoDeAlegar(const TArray<FString>& Args) { return EmpiezaPor(Args, 0, 'c') ? int8(-1) : int8(1); }

	std::optional<double> HorasDeHora(const TArray<FString>& Args) { return ArgRealObligatorio(Args, 0); }
}
