#pragma once
// The argument reader of the console commands. Each command may declare what its words are:
// their kind (whole number, real number, seed, one of some words, free text), their range, the ids
// that exist now in the world and whether a word is required. A declared command's line is checked
// before its handler runs; a line that does not fit is refused with one line,
// "No se hace nada: <why>. Uso: <the command's help>", and the handler is not called, so nothing
// changes. Commands without a declaration are not checked here (their handlers read as they always
// did). The console variables are not commands and keep their own reading.
//
// Declarations live beside each handler table, as a static FFirmas listing them:
//     const FFirmas GFirmas({
//         {"mulvo.VerTren", {Entero("vista", 0, 7).ConPalabras({"no"})}},
//         {"mulvo.Imperio", {}, {{"jugar", {Palabra("estilo", {"prudente", "ambicioso", "temerario"}).Obligatorio(), Entero("anos", 1, 50).Obligatorio()}},
//                                {"descubrir", {Real("km", 0, 200)}}}},
//     });
#include "CoreMinimal.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class UWorld;

namespace mulvo::consola
{
	enum class EClaseDeArgumento : uint8
	{
		Entero,  // a whole number: optional sign, digits, nothing after
		Real,    // a finite real number with a point
		Natural, // an unsigned 64-bit number in digits alone (a seed, a technology)
		Palabra, // one of the declared words, in any case
		Texto,   // any text; with bResto, every word from here on
	};

	// How many ids exist now in that world, numbered from the argument's first id; nullopt when that
	// cannot be told (no world, no game mode): the id is then not checked here.
	using FCuantosHay = std::optional<int64> (*)(UWorld* Mundo);

	struct FArgumento
	{
		const char* Nombre = "";        // as the reasons name it: "no hay linea 42", "falta linea"
		EClaseDeArgumento Clase = EClaseDeArgumento::Entero;
		bool bObligatorio = false;
		double Min = -std::numeric_limits<double>::infinity();
		double Max = std::numeric_limits<double>::infinity();
		std::vector<std::string> Palabras; // the words of a Palabra; for a number, words taken in its place
		FCuantosHay CuantosHay = nullptr;   // the ids that exist now
		int64 PrimerId = 0;                 // ids run from here to PrimerId + CuantosHay - 1
		bool bResto = false;                // a Texto that takes the rest of the line
		bool bPorPrefijo = false;           // a Palabra may be shortened to its first letters ("p" for "prudente")
		int32 LargoMaximo = 200;            // letters of a Texto (or of all of the rest)

		FArgumento& Obligatorio() { bObligatorio = true; return *this; }
		FArgumento& ConPalabras(std::initializer_list<const char*> P) { Palabras.assign(P.begin(), P.end()); return *this; }
		FArgumento& Ids(FCuantosHay F, int64 Primero = 0) { CuantosHay = F; PrimerId = Primero; return *this; }
		FArgumento& Resto(int32 Largo = 200) { bResto = true; LargoMaximo = Largo; return *this; }
		FArgumento& PorPrefijo() { bPorPrefijo = true; return *this; }
	};

	FArgumento Entero(const char* Nombre, double Min = -2147483648.0, double Max = 2147483647.0);
	FArgumento Real(const char* Nombre, double Min = -std::numeric_limits<double>::infinity(), double Max = std::numeric_limits<double>::infinity());
	FArgumento Natural(const char* Nombre);
	FArgumento Palabra(const char* Nombre, std::initializer_list<const char*> Palabras);
	FArgumento Texto(const char* Nombre, int32 LargoMaximo = 200);

	// One way of calling a command: after its leading word (none for the plain form), its arguments by
	// position. A command with words of its own (mulvo.Imperio jugar | descubrir) lists one form each.
	struct FFormaDeLlamada
	{
		const char* Palabra = nullptr; // null: the form without a leading word
		std::vector<FArgumento> Argumentos;
	};

	struct FFirmaDeComando
	{
		const char* Nombre = "";
		std::vector<FArgumento> Argumentos; // the plain form
		std::vector<FFormaDeLlamada> Formas; // forms led by a word, tried before the plain form
		bool bSinNadaVale = true;            // typed bare it does what its help says (else its use is printed)

		FFirmaDeComando(const char* N, std::vector<FArgumento> A, std::vector<FFormaDeLlamada> F = {}, bool bSinNada = true)
			: Nombre(N), Argumentos(std::move(A)), Formas(std::move(F)), bSinNadaVale(bSinNada) {}
	};

	// A set of declarations, entered when the static object is built.
	class FFirmas
	{
	public:
		FFirmas(std::initializer_list<FFirmaDeComando> Firmas);
	};

	// The declaration of that command (case ignored), or null.
	const FFirmaDeComando* FirmaDe(const FString& Nombre);

	// Why the line does not fit the declaration, or nullopt when it fits.
	std::optional<FString> MotivoDeRechazo(const FFirmaDeComando& Firma, const TArray<FString>& Args, UWorld* Mundo);

	// Checks the line of a declared command: true when it may run; false when it was refused (the
	// refusal, with the command's help as its use, is already printed). Undeclared: always true.
	bool ArgumentosValen(const FString& Comando, const TArray<FString>& Args, UWorld* Mundo);

	// Refuses a line whose arguments read well but name nothing that exists now ("no hay aerodromo 9
	// a 60 km"), with the command's help as its use.
	void RehusarComando(const char* Comando, const FString& Motivo);

	// The use a refusal of that command names: its registered help, or its name when it has none.
	// The text belongs to the registered command: read it at once, keep no copy of the pointer.
	const char* UsoDe(const char* Comando);

	// A word as a refusal quotes it: in single quotes, a long one cut.
	FString Citado(const FString& Palabra);
}
