/*
 * Turns the words of single commands into the value each one acts on, largely through the lenient
 * readers of argumentos. Each function settles what a missing argument means for its own command:
 * a default number, nullopt or an unchanged mask. Nothing is printed and no state is kept.
 */
#include "Consola/lecturas_de_comandos.h"

#include "Consola/argumentos.h"

#include <algorithm>

namespace mulvo::consola
{
	// Three outcomes: nullopt without a word, true for "maletero" in any case, false for another
	// word.
	std::optional<bool> MaleteroDeContenedor(const TArray<FString>& Args)
	{
		if (!HayArgumento(Args, 0)) return std::nullopt;
		return PalabraEs(Args, 0, "maletero");
	}

	std::optional<FString> BotonDeBoton(const TArray<FString>& Args)
	{
		if (!HayArgumento(Args, 0)) return std::nullopt;
		return Args[0];
	}

	int32 BateriaDeCambiar(const TArray<FString>& Args) { return ArgEntero(Args, 0, -1); }

	int32 EntradaDeReservar(const TArray<FString>& Args) { return ArgEntero(Args, 0, 1); }

	// Layers are typed from 1 to 8 and flipped by XOR: 3 flips the bit of value 4, and typing 3
	// again flips it back. A number outside the range leaves the mask as it was, which also keeps
	// the shift between 0 and 7.
	uint32 CapasTrasCartaCapa(uint32 Mascara, const TArray<FString>& Args)
	{
		const std::optional<int32> N = ArgEnteroObligatorio(Args, 0);
		if (!N || *N < 1 || *N > 8) return Mascara;
		return Mascara ^ (1u << (*N - 1));
	}

	int32 DireccionDeCruceta(const TArray<FString>& Args) { return ArgEntero(Args, 0, 0); }

	// Rows are typed from 1 and returned from 0. No argument gives -1, the same as typing 0.
	int32 FilaDeMapaLeyenda(const TArray<FString>& Args)
	{
		const std::optional<int32> N = ArgEnteroObligatorio(Args, 0);
		// In 64 bits: the lowest integer less one must not wrap to the top row.
		return N ? int32(std::max<int64>(int64(*N) - 1, INT32_MIN)) : -1;
	}

	bool EncendidoSalvoCero(const TArray<FString>& Args) { return !HayArgumento(Args, 0) || ArgEntero(Args, 0, 1) != 0; }

	int32 ZonaDeportivaDeIr(const TArray<FString>& Args) { return ArgEntero(Args, 0, 0); }

	// The second argument counts by its presence alone, whatever it says.
	std::optional<LecturaDeIrAlPlan> LeerIrAlPlan(const TArray<FString>& Args)
	{
		const std::optional<int32> N = ArgEnteroObligatorio(Args, 0);
		if (!N) return std::nullopt;
		return LecturaDeIrAlPlan{*N, HayArgumento(Args, 1)};
	}

	int32 BilleteDeComprar(const TArray<FString>& Args)
	{
		// A word that is not a number lists, as no argument does: it must never buy departure 0.
		if (HayArgumento(Args, 0) && !FCString::IsNumeric(*Args[0])) return -1;
		return ArgEntero(Args, 0, -1);
	}

	// Returns the place in Pasos counted from 1, so the order of the array is part of the result
	// and the loop bound must follow its length. 0 means the command is not among them.
	int32 PasoDelAeropuertoDe(std::string_view Comando)
	{
		static constexpr std::string_view Pasos[] = {"mulvo.Facturar", "mulvo.PasarControl", "mulvo.Embarcar", "mulvo.HoraDeEmbarque", "mulvo.HoraDeSalida"};
		const FString Buscado(Comando);
		for (int32 I = 0; I < 5; ++I)
			if (Buscado.Equals(FString(Pasos[I]), ESearchCase::IgnoreCase)) return I + 1;
		return 0;
	}

	double FactorDeArrimar(const TArray<FString>& Args) { return ArgReal(Args, 0, 1.0); }

	int32 AnoDeGaleriaAgraria(const TArray<FString>& Args) { return ArgEntero(Args, 0, 0); }

	// The first word only has to be present and its content is not read here; the days come from
	// the second. One word alone gives 120, and "x 30" gives 30.
	std::optional<int32> DiasDeIrALabor(const TArray<FString>& Args)
	{
		if (!HayArgumento(Args, 0)) return std::nullopt;
		return ArgEntero(Args, 1, 120);
	}

	int32 TramoDeLabor(const TArray<FString>& Args) { return ArgEntero(Args, 0, 0); }
}
