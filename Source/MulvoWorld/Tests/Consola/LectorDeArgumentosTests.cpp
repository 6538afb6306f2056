// The argument reader of the console commands on its own: what a declaration lets through and the
// reason it gives for what it does not.
#include "Consola/lector_de_argumentos.h"

#include <gtest/gtest.h>

using namespace mulvo::consola;

namespace
{
	// Three ids exist, so with a first id of 0 the reader accepts 0 to 2.
	std::optional<int64> TresLineas(UWorld*) { return 3; }
	std::optional<int64> SinSaber(UWorld*) { return std::nullopt; }

	// Splits the line at white space and asks for its refusal; nullopt means that the line fits.
	// The world is null, which the two counters above never look at.
	std::optional<FString> Motivo(const FFirmaDeComando& F, const char* Linea)
	{
		TArray<FString> Args;
		FString(Linea).ParseIntoArrayWS(Args);
		return MotivoDeRechazo(F, Args, nullptr);
	}
}

TEST(LectorDeArgumentos, ReadsEachKindAndSaysWhyALineDoesNotFit)
{
	// The range starts at -1 but the ids at 0, so "-1" fits, "-2" fails on the range and "3" fails
	// on the count. Only the first argument is required.
	const FFirmaDeComando Linea("prueba.Linea", {Entero("linea", -1).Ids(&TresLineas).Obligatorio(), Real("metros", 0, 100), Palabra("lado", {"izquierda", "derecha"})});
	// "no" may stand in place of the number. The last argument takes all remaining words as one
	// text of at most 10 characters: "mi pueblo" has 9 and fits, "un nombre largo" has 15.
	const FFirmaDeComando Vista("prueba.Vista", {Entero("vista", 0, 7).ConPalabras({"no"}), Natural("semilla"), Texto("nombre").Resto(10)});
	// The first word picks the list of arguments for the rest. Words match without regard to case,
	// and the style also by its beginning: "p" is prudente and "Temer" is temerario.
	const FFirmaDeComando Orden("prueba.Orden", {},
	                            {{"jugar", {Palabra("estilo", {"prudente", "temerario"}).PorPrefijo().Obligatorio(), Real("anos", 0).Obligatorio()}}, {"dejar", {}}}, false);
	struct FCaso
	{
		const FFirmaDeComando* Firma;
		const char* Linea;
		const char* Motivo; // null: the line fits
	};
	const FCaso Casos[] = {
		{&Linea, "2 50 derecha", nullptr},
		{&Linea, "-1", nullptr}, // below the first id: a value of its own (the nearest)
		{&Linea, "", "falta linea"},
		{&Linea, "3", "no hay linea 3 (de 0 a 2)"},
		{&Linea, "abc", "'abc' no es un numero entero"},
		{&Linea, "2.5", "'2.5' no es un numero entero"},
		{&Linea, "-2", "linea '-2' no esta entre -1 y 2147483647"},
		{&Linea, "99999999999999999999", "linea '99999999999999999999' no esta entre -1 y 2147483647"},
		{&Orden, "jugar p -1", "anos '-1' es menor que 0"},
		{&Linea, "1 nan", "'nan' no es un numero"},
		{&Linea, "1 1e30", "metros '1e30' no esta entre 0 y 100"},
		{&Linea, "1 5 arriba", "'arriba' no es ninguna de: izquierda, derecha"},
		{&Linea, "1 5 DERECHA", nullptr},
		{&Linea, "1 5 derecha mas", "sobra 'mas'"},
		{&Vista, "", nullptr},
		{&Vista, "no", nullptr},
		{&Vista, "8", "vista '8' no esta entre 0 y 7"},
		{&Vista, "0 -3", "'-3' no es un numero natural (solo cifras, hasta 18446744073709551615)"},
		{&Vista, "0 18446744073709551615 mi pueblo", nullptr},
		{&Vista, "0 7 un nombre largo", "nombre pasa de 10 letras"},
		{&Orden, "", "falta lo que hay que hacer"},
		{&Orden, "jugar p 3", nullptr},
		{&Orden, "JUGAR Temer 3", nullptr},
		{&Orden, "jugar abc 3", "'abc' no es ninguna de: prudente, temerario"},
		{&Orden, "jugar prudente", "falta anos"},
		{&Orden, "dejar ya", "sobra 'ya'"},
		{&Orden, "volar", "'volar' no es ninguna de: jugar, dejar"},
	};
	for (const FCaso& C : Casos)
	{
		const std::optional<FString> M = Motivo(*C.Firma, C.Linea);
		// The "(cabe)" fallback makes a line that was wrongly let through show up as a readable
		// mismatch.
		if (!C.Motivo) { EXPECT_FALSE(M) << C.Linea << ": " << (M ? M->Utf8() : ""); }
		else { EXPECT_EQ(M.value_or("(cabe)"), FString(C.Motivo)) << C.Linea; }
	}
	// Ids that cannot be told now (no world) are not checked; a long word is quoted cut.
	const FFirmaDeComando Vecino("prueba.Vecino", {Entero("vecino", 0).Ids(&SinSaber)});
	EXPECT_FALSE(Motivo(Vecino, "9999"));
	// Of the 300 letters the first 40 are quoted, followed by three dots.
	EXPECT_EQ(Motivo(Vecino, std::string(300, 'x').c_str()).value_or(""), FString("'" + std::string(40, 'x') + "...' no es un numero entero"));
}
