/*
 * Checks how console command arguments, given as lists of words, become numbers, switches and
 * choices. The general readers take a position and a default; the command readers each have their
 * own rule for a missing argument, a word where a number is expected, and a number out of range.
 * An empty optional means that a required argument was not given, which callers can tell apart
 * from a valid 0 or false.
 */
#include "Consola/argumentos.h"
#include "Consola/lecturas_de_comandos.h"

#include <gtest/gtest.h>

using namespace mulvo::consola;

namespace
{
	TArray<FString> A(std::initializer_list<const char*> L)
	{
		TArray<FString> R;
		for (const char* S : L) R.Add(S);
		return R;
	}
}

// Parties are typed from 1 and returned from 0, held to 0..3: 2 gives 1, and 9 gives 3. A word
// reads as 0 and so ends at the first party; further arguments are ignored.
TEST(ArgumentosTest, Votar)
{
	struct Caso { TArray<FString> Args; std::optional<uint8> Partido; };
	const Caso Casos[] = {
		{A({"0"}), 0}, {A({"1"}), 0}, {A({"2"}), 1}, {A({"4"}), 3}, {A({"9"}), 3},
		{A({"-5"}), 0}, {A({"Verdes"}), 0}, {A({"99999999999"}), 3}, {A({"-99999999999"}), 0}, {A({}), std::nullopt},
		{A({"3", "sobra"}), 2},
	};
	// The empty case has no first argument, so it must not be indexed for the message.
	for (const Caso& C : Casos) EXPECT_EQ(PartidoDeVotar(C.Args), C.Partido) << (C.Args.IsEmpty() ? "" : *C.Args[0]);
}

// Unlike the vote, the number is used as typed, without taking one off, and is held to 0..4.
TEST(ArgumentosTest, Proponer)
{
	struct Caso { TArray<FString> Args; std::optional<uint8> Punto; };
	const Caso Casos[] = {{A({"7"}), 4}, {A({"-2"}), 0}, {A({"3"}), 3}, {A({"x"}), 0}, {A({}), std::nullopt}};
	for (const Caso& C : Casos) EXPECT_EQ(PropuestaDeProponer(C.Args), C.Punto);
}

// Upper or lower case does not matter and "c" alone is enough for against; no argument or an
// unknown word counts as in favour.
TEST(ArgumentosTest, Alegar)
{
	struct Caso { TArray<FString> Args; int8 Sentido; };
	const Caso Casos[] = {{A({"Contra"}), -1}, {A({"contra"}), -1}, {A({"c"}), -1}, {A({"favor"}), 1}, {A({}), 1}, {A({"x"}), 1}};
	for (const Caso& C : Casos) EXPECT_EQ(SentidoDeAlegar(C.Args), C.Sentido);
}

// The hour is not held to the range of a day: -3 comes back as it is. A word reads as 0.0, while
// no argument gives no hour.
TEST(ArgumentosTest, Hora)
{
	struct Caso { TArray<FString> Args; std::optional<double> Horas; };
	const Caso Casos[] = {{A({"6.5"}), 6.5}, {A({"noche"}), 0.0}, {A({}), std::nullopt}, {A({"21"}), 21.0}, {A({"-3"}), -3.0}};
	for (const Caso& C : Casos) EXPECT_EQ(HorasDeHora(C.Args), C.Horas);
}

TEST(ArgumentosTest, GeneralReaders)
{
	// The default serves only for a missing argument. Text that starts with digits gives those
	// digits, and a number too large stops at the type's limit instead of wrapping.
	EXPECT_EQ(ArgEntero(A({}), 0, 7), 7);
	EXPECT_EQ(ArgEntero(A({"12abc"}), 0, 7), 12);
	EXPECT_EQ(ArgEntero(A({"99999999999"}), 0, 0), INT32_MAX);
	EXPECT_EQ(ArgU64(A({"18446744073709551615"}), 0, 0), UINT64_MAX);
	EXPECT_TRUE(PalabraEs(A({"x", "ENTRAR"}), 1, "entrar"));
	EXPECT_FALSE(PalabraEs(A({"x"}), 1, "entrar"));
	// Joins the words from the given position on with single spaces, so a command carried inside
	// another keeps its own arguments.
	EXPECT_EQ(UnirDesde(A({"90", "mulvo.Menu", "3"}), 1), FString("mulvo.Menu 3"));
	EXPECT_EQ(UnirDesde(A({"90"}), 1), FString());
}

// Layer n is bit n - 1, flipped each time: 3 sets 0x04, and 8 clears 0x80, turning 0xF0 into 0x70.
// Anything outside 1..8, words included, must leave the mask alone.
TEST(LecturasDeComandosTest, CartaCapaTogglesOnlyLayersOneToEight)
{
	struct Caso { TArray<FString> Args; uint32 Mascara; };
	const Caso Casos[] = {
		{A({"3"}), 0xF0u | 0x04u}, {A({"1"}), 0xF1u}, {A({"8"}), 0x70u}, {A({"9"}), 0xF0u}, {A({"0"}), 0xF0u},
		{A({"-3"}), 0xF0u}, {A({"carreteras"}), 0xF0u}, {A({}), 0xF0u}, {A({"99999999999"}), 0xF0u},
	};
	for (const Caso& C : Casos) EXPECT_EQ(CapasTrasCartaCapa(0xF0u, C.Args), C.Mascara) << (C.Args.IsEmpty() ? "" : *C.Args[0]);
	// A second time puts the layer back.
	EXPECT_EQ(CapasTrasCartaCapa(CapasTrasCartaCapa(0xF0u, A({"3"})), A({"3"})), 0xF0u);
}

TEST(LecturasDeComandosTest, NumbersWithTheirDefaults)
{
	struct Caso { const char* Comando; int32 (*Leer)(const TArray<FString>&); TArray<FString> Args; int32 Valor; };
	// The legend row is typed from 1 and returned from 0, so no argument gives -1; the huge
	// negative number must stay at INT32_MIN, not wrap round when 1 is taken off. A word gives -1
	// for the ticket, keeping it apart from ticket 0, but 0 for the battery.
	const Caso Casos[] = {
		{"MapaLeyenda", &FilaDeMapaLeyenda, A({}), -1}, {"MapaLeyenda", &FilaDeMapaLeyenda, A({"1"}), 0},
		{"MapaLeyenda", &FilaDeMapaLeyenda, A({"4"}), 3}, {"MapaLeyenda", &FilaDeMapaLeyenda, A({"-99999999999"}), INT32_MIN},
		{"Reservar", &EntradaDeReservar, A({}), 1}, {"Reservar", &EntradaDeReservar, A({"3"}), 3},
		{"ComprarBillete", &BilleteDeComprar, A({}), -1}, {"ComprarBillete", &BilleteDeComprar, A({"2"}), 2},
		{"ComprarBillete", &BilleteDeComprar, A({"dos"}), -1}, {"ComprarBillete", &BilleteDeComprar, A({"0"}), 0},
		{"CambiarBateria", &BateriaDeCambiar, A({}), -1}, {"CambiarBateria", &BateriaDeCambiar, A({"x"}), 0},
		{"Cruceta", &DireccionDeCruceta, A({}), 0}, {"Cruceta", &DireccionDeCruceta, A({"3"}), 3},
		{"IrALaZonaDeportiva", &ZonaDeportivaDeIr, A({}), 0}, {"IrALaZonaDeportiva", &ZonaDeportivaDeIr, A({"2", "x"}), 2},
		{"GaleriaAgraria", &AnoDeGaleriaAgraria, A({}), 0}, {"GaleriaAgraria", &AnoDeGaleriaAgraria, A({"1985"}), 1985},
		{"TramoDeLabor", &TramoDeLabor, A({}), 0}, {"TramoDeLabor", &TramoDeLabor, A({"3"}), 3},
	};
	for (const Caso& C : Casos) EXPECT_EQ(C.Leer(C.Args), C.Valor) << C.Comando << " " << (C.Args.IsEmpty() ? "" : *C.Args[0]);
	EXPECT_EQ(FactorDeArrimar(A({})), 1.0);
	EXPECT_EQ(FactorDeArrimar(A({"4.5"})), 4.5);
}

TEST(LecturasDeComandosTest, SwitchesWordsAndRequiredArguments)
{
	// mulvo.Estado and mulvo.LlevarRemolque: on alone, off with 0 or a word.
	struct Interruptor { TArray<FString> Args; bool bEncendido; };
	// "no" and "-0" both read as the number 0, which is what switches off.
	const Interruptor Interruptores[] = {{A({}), true}, {A({"1"}), true}, {A({"7"}), true}, {A({"0"}), false}, {A({"no"}), false}, {A({"-0"}), false}};
	for (const Interruptor& C : Interruptores) EXPECT_EQ(EncendidoSalvoCero(C.Args), C.bEncendido) << (C.Args.IsEmpty() ? "" : *C.Args[0]);

	struct Contenedor { TArray<FString> Args; std::optional<bool> bMaletero; };
	// Only the boot's own word gives true, in upper or lower case; any other word gives false, and
	// just the missing one gives no answer.
	const Contenedor Contenedores[] = {{A({"MALETERO"}), true}, {A({"maletero"}), true}, {A({"cobertizo"}), false}, {A({"armario"}), false}, {A({}), std::nullopt}};
	for (const Contenedor& C : Contenedores) EXPECT_EQ(MaleteroDeContenedor(C.Args), C.bMaletero);

	EXPECT_EQ(DiasDeIrALabor(A({})), std::nullopt);
	// The task alone takes the default of 120 days; a second argument replaces it.
	EXPECT_EQ(DiasDeIrALabor(A({"alzar"})), 120);
	EXPECT_EQ(DiasDeIrALabor(A({"alzar", "200"})), 200);

	EXPECT_EQ(LeerIrAlPlan(A({})), std::nullopt);
	EXPECT_EQ(LeerIrAlPlan(A({"158"})), (LecturaDeIrAlPlan{158, false}));
	EXPECT_EQ(LeerIrAlPlan(A({"158", "entrar"})), (LecturaDeIrAlPlan{158, true}));
	// The second argument counts by being there, whatever the word.
	EXPECT_EQ(LeerIrAlPlan(A({"158", "x"})), (LecturaDeIrAlPlan{158, true}));

	EXPECT_EQ(BotonDeBoton(A({})), std::nullopt);
	// The button's name keeps its capitals and the rest is ignored.
	EXPECT_EQ(BotonDeBoton(A({"guardarNueva", "x"})), FString("guardarNueva"));
}

// Steps are numbered 1 to 5 from the command's full name, in upper or lower case; 0 means that the
// command is not one of them.
TEST(LecturasDeComandosTest, AirportSteps)
{
	struct Caso { const char* Comando; int32 Paso; };
	const Caso Casos[] = {{"mulvo.Facturar", 1}, {"mulvo.PasarControl", 2}, {"mulvo.Embarcar", 3}, {"mulvo.HoraDeEmbarque", 4},
	                      {"mulvo.HoraDeSalida", 5}, {"MULVO.FACTURAR", 1}, {"mulvo.Salidas", 0}};
	for (const Caso& C : Casos) EXPECT_EQ(PasoDelAeropuertoDe(C.Comando), C.Paso) << C.Comando;
}
