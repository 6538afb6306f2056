// Console lines that mean nothing, typed at the commands that spend, sign, dismiss, close, give
// or throw away: each is refused with a line naming the command's help as its use, and the game is as it was.
// Positions that are no number or lie beyond the region are refused by the commands that move.
#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Consola/lector_de_argumentos.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/partida_de_prueba.h"
#include "MulvoWorldModule.h"

#include <gtest/gtest.h>

namespace
{
	// Runs one line through the console manager as if typed in that world. The output device is
	// local to the call, so the returned text holds what this line printed and a search in it
	// can't match the answer to an earlier line.
	std::string Ejecutar(UWorld* Mundo, const std::string& Linea)
	{
		FStringOutputDevice Salida;
		IConsoleManager::Get().ProcessUserConsoleInput(Linea.c_str(), Salida, Mundo);
		return Salida.Texto.Utf8();
	}

	// A player with money, a job and a company with one business and one employee.
	void Poblar(AMulvoPlayerController& PC)
	{
		auto& V = PC.Vida;
		// Plenty of money, so a purchase that slipped past the argument check would go through and
		// show, instead of failing for want of funds.
		V.Dinero = 500000;
		PC.Empleo = 2;
		auto& E = V.Empresa;
		E.Existe = true, E.Nombre = "Hermanos Lozano", E.Caja = 900000, E.SiguienteId = 6;
		// Both lists are filled by position, in the order the structs declare their fields: a
		// field added or moved in either struct shifts these values. One business and one employee
		// means row 0 is the last valid row in both tabs.
		E.Negocios = {{1, 6, 0x1234567890ull, 0, 2, 0, 45, 46, false, false, 60000, 0, 4000000, 70, 0.45, 1, 2, 3, 4, 5, 6, 0}};
		E.Empleados = {{77, 1, 1, 118000, 1, 366, 40, 60, 70, 0, false}};
	}
}

// Works on a populated game, so that a line wrongly accepted has something to spend, close or
// dismiss. Each line is judged three ways: by its refusal text, by the counters it could have
// moved, and by the whole game written out as text.
TEST(OrdenesHostiles, NonsenseIsRefusedWithTheUseAndChangesNothing)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	// The commands have to be registered before the first line is run, or the console would have
	// nothing to hand the lines to.
	mulvo::RegistrarConsolaDeMulvoWorld();
	Poblar(*PC);
	// Linea is what is typed; Comando is its first word, kept apart because the help text is
	// looked up by the bare command name.
	struct Caso { const char* Linea; const char* Comando; };
	// The kinds of nonsense are a word for a number, a negative, an index past the end, nan,
	// digits with a letter stuck on (7x), and a surplus word after a valid line. "sel 1" is
	// refused for negocios and plantilla because rows count from 0 and there is one of each.
	// 18446744073709551616 is 2^64, one more than a 64-bit unsigned integer holds. Bare
	// "mulvo.Curso" is refused too, unlike the bare panel names run below.
	const Caso Casos[] = {
		{"mulvo.Concesionario abc", "mulvo.Concesionario"},       {"mulvo.Concesionario -5", "mulvo.Concesionario"},
		{"mulvo.Concesionario 99 0", "mulvo.Concesionario"},      {"mulvo.Concesionario nan", "mulvo.Concesionario"},
		{"mulvo.Concesionario 0 0 mas", "mulvo.Concesionario"},   {"mulvo.Concesionario 0 7", "mulvo.Concesionario"},
		{"mulvo.Concesionario 0 abc", "mulvo.Concesionario"},     {"mulvo.Tienda abc", "mulvo.Tienda"},
		{"mulvo.Tienda -5", "mulvo.Tienda"},                      {"mulvo.Tienda 99", "mulvo.Tienda"},
		{"mulvo.Tienda nan", "mulvo.Tienda"},                     {"mulvo.Tienda 0 mas", "mulvo.Tienda"},
		{"mulvo.Ferreteria abc", "mulvo.Ferreteria"},             {"mulvo.Ferreteria -5", "mulvo.Ferreteria"},
		{"mulvo.Ferreteria 99", "mulvo.Ferreteria"},              {"mulvo.Ferreteria nan", "mulvo.Ferreteria"},
		{"mulvo.Ferreteria 9 mas", "mulvo.Ferreteria"},           {"mulvo.Cobertizo abc", "mulvo.Cobertizo"},
		{"mulvo.Cobertizo 99", "mulvo.Cobertizo"},                {"mulvo.Trabajo abc", "mulvo.Trabajo"},
		{"mulvo.Trabajo -5", "mulvo.Trabajo"},                    {"mulvo.Trabajo 99", "mulvo.Trabajo"},
		{"mulvo.Trabajo nan", "mulvo.Trabajo"},                   {"mulvo.Trabajo 0 mas", "mulvo.Trabajo"},
		{"mulvo.Matricularse abc", "mulvo.Matricularse"},         {"mulvo.Matricularse nan", "mulvo.Matricularse"},
		{"mulvo.Matricularse ppl mas", "mulvo.Matricularse"},     {"mulvo.Gasolinera abc", "mulvo.Gasolinera"},
		{"mulvo.Gasolinera -5", "mulvo.Gasolinera"},              {"mulvo.Gasolinera 99", "mulvo.Gasolinera"},
		{"mulvo.Gasolinera nan", "mulvo.Gasolinera"},             {"mulvo.Gasolinera 0 mas", "mulvo.Gasolinera"},
		{"mulvo.Empresa fundar fundar fundar", "mulvo.Empresa"},  {"mulvo.Empresa abc accion 4", "mulvo.Empresa"},
		{"mulvo.Empresa negocios accion abc", "mulvo.Empresa"},   {"mulvo.Empresa negocios accion 99", "mulvo.Empresa"},
		{"mulvo.Empresa negocios accion -5", "mulvo.Empresa"},    {"mulvo.Empresa negocios sel nan accion 4", "mulvo.Empresa"},
		{"mulvo.Empresa negocios accion 4 accion 4", "mulvo.Empresa"}, {"mulvo.Empresa negocios sel 1 accion 4", "mulvo.Empresa"},
		{"mulvo.Empresa negocios sel 99", "mulvo.Empresa"},       {"mulvo.Empresa plantilla sel 1 accion 4", "mulvo.Empresa"},
		{"mulvo.Empresa empleo sel 1 accion 5", "mulvo.Empresa"},
		{"mulvo.Empresa empleo sel 2 entrevista 1", "mulvo.Empresa"},
		{"mulvo.Dia abc", "mulvo.Dia"},                           {"mulvo.Dia 7x", "mulvo.Dia"},
		{"mulvo.Propiedades abc 4", "mulvo.Propiedades"},         {"mulvo.Propiedades 50 3", "mulvo.Propiedades"},
		{"mulvo.Propiedades 50 4", "mulvo.Propiedades"},          {"mulvo.Propiedades -5 4", "mulvo.Propiedades"},
		{"mulvo.Propiedades 0 nan", "mulvo.Propiedades"},         {"mulvo.Propiedades 0 3 mas", "mulvo.Propiedades"},
		{"mulvo.Finca abc", "mulvo.Finca"},                       {"mulvo.Finca 99", "mulvo.Finca"},
		{"mulvo.Finca nan", "mulvo.Finca"},                       {"mulvo.Finca 5 mas", "mulvo.Finca"},
		{"mulvo.EnLaMano abc 2", "mulvo.EnLaMano"},               {"mulvo.EnLaMano 3 abc", "mulvo.EnLaMano"},
		{"mulvo.EnLaMano 9 2", "mulvo.EnLaMano"},                 {"mulvo.EnLaMano 3 2 mas", "mulvo.EnLaMano"},
		{"mulvo.Comprar abc", "mulvo.Comprar"},                   {"mulvo.Comprar 0 mas", "mulvo.Comprar"},
		{"mulvo.ContratarViaje abc", "mulvo.ContratarViaje"},     {"mulvo.ContratarViaje -5", "mulvo.ContratarViaje"},
		{"mulvo.ContratarViaje 99", "mulvo.ContratarViaje"},      {"mulvo.ContratarViaje nan", "mulvo.ContratarViaje"},
		{"mulvo.ContratarViaje 0 mas", "mulvo.ContratarViaje"},   {"mulvo.Reservar abc", "mulvo.Reservar"},
		{"mulvo.Reservar 99", "mulvo.Reservar"},                  {"mulvo.DarAlVecino abc 2", "mulvo.DarAlVecino"},
		{"mulvo.DarAlVecino 9 2", "mulvo.DarAlVecino"},           {"mulvo.DarAlVecino 1 nan", "mulvo.DarAlVecino"},
		{"mulvo.Ventas abc", "mulvo.Ventas"},                     {"mulvo.Ventas 99", "mulvo.Ventas"},
		{"mulvo.Ventas -5", "mulvo.Ventas"},                      {"mulvo.Lanzar nan", "mulvo.Lanzar"},
		{"mulvo.Lanzar abc", "mulvo.Lanzar"},                     {"mulvo.Bolos abc", "mulvo.Bolos"},
		{"mulvo.Bolos jugar mas", "mulvo.Bolos"},                 {"mulvo.Bolos tirar nan 0 0 0", "mulvo.Bolos"},
		{"mulvo.Curso abc", "mulvo.Curso"},                     {"mulvo.Curso -3", "mulvo.Curso"},
		{"mulvo.Curso 7x", "mulvo.Curso"},                      {"mulvo.Curso 18446744073709551616", "mulvo.Curso"},
		{"mulvo.Curso", "mulvo.Curso"},
	};
	// Each panel opened once first: a first opening may set things up (the house's keys) and save.
	for (const char* Panel : {"mulvo.Concesionario", "mulvo.Ferreteria", "mulvo.Cobertizo", "mulvo.Trabajo", "mulvo.Gasolinera", "mulvo.Propiedades",
	                          "mulvo.Finca", "mulvo.Empresa"})
		Ejecutar(M.Mundo, Panel);
	// The state is read afresh before each line, so a line that did change something fails on its
	// own and doesn't drag the following ones down with it.
	for (const Caso& C : Casos)
	{
		// Comparing the saved text catches a change in any field that is written to it, even one
		// without a check of its own. The counters below say more plainly what moved.
		const std::string Antes = SinFirmaNiHora(PC->TextoDePartida().Utf8());
		// GuardadosLocales is compared as well, because a refused line must not even cause a save.
		const int32 Dinero = PC->Vida.Dinero, Empleo = PC->Empleo, Guardados = PC->GuardadosLocales;
		const size_t Negocios = PC->Vida.Empresa.Negocios.size(), Empleados = PC->Vida.Empresa.Empleados.size();
		const std::string Salida = Ejecutar(M.Mundo, C.Linea);
		EXPECT_NE(Salida.find("No se hace nada: "), std::string::npos) << C.Linea << "\n" << Salida;
		// The use named is the command's own help.
		EXPECT_STRNE(mulvo::consola::UsoDe(C.Comando), C.Comando);
		// This search relies on the check before it: if UsoDe merely gave back the command's name,
		// "Uso: mulvo.Tienda" would be enough to pass without any help being shown.
		EXPECT_NE(Salida.find(std::string("Uso: ") + mulvo::consola::UsoDe(C.Comando)), std::string::npos) << C.Linea << "\n" << Salida;
		EXPECT_EQ(PC->Vida.Dinero, Dinero) << C.Linea;
		EXPECT_EQ(PC->Empleo, Empleo) << C.Linea;
		EXPECT_EQ(PC->Vida.Empresa.Negocios.size(), Negocios) << C.Linea;
		EXPECT_EQ(PC->Vida.Empresa.Empleados.size(), Empleados) << C.Linea;
		EXPECT_EQ(PC->GuardadosLocales, Guardados) << C.Linea;
		EXPECT_EQ(SinFirmaNiHora(PC->TextoDePartida().Utf8()), Antes) << C.Linea;
	}
	// The same commands still act on sense: a number in range buys (here, a loaf).
	const int32 Dinero = PC->Vida.Dinero;
	// Here npos is the wanted result: the refusal text must be absent. The same command was
	// refused above with abc, -5, 99 and nan, so this shows that the check lets a valid index
	// through.
	EXPECT_EQ(Ejecutar(M.Mundo, "mulvo.Tienda 0").find("No se hace nada"), std::string::npos);
	EXPECT_LT(PC->Vida.Dinero, Dinero);
}

// Checks the limits twice: through the console commands, and then by calling the game mode
// directly with no command in between.
TEST(OrdenesHostiles, PositionsThatAreNoNumberOrBeyondTheRegionAreRefused)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	mulvo::RegistrarConsolaDeMulvoWorld();
	APawn* Peon = PC->GetPawn();
	ASSERT_NE(Peon, nullptr);
	// nan and 1e30 fail differently: nan compares false with everything, so a plain "greater than
	// the limit" test lets it by, while 1e30 is a valid number far outside the region. The bad
	// value is also put last, after sound ones, so that every argument has to be looked at.
	const char* const Lineas[] = {"mulvo.MirarTrazado 0 0 nan", "mulvo.MirarTrazado 0 0 1e30", "mulvo.Ir 1e30 1e30 0", "mulvo.Ir nan 0 0",
	                              "mulvo.Empujar nan nan nan", "mulvo.Empujar 1e30 0", "mulvo.MirarPunto nan 0 0", "mulvo.MirarPunto 0 0 0 1e30"};
	for (const char* L : Lineas)
	{
		const FVector Antes = Peon->GetActorLocation();
		// The position alone is not enough: a command could leave the pawn in place and still
		// start a pass of cells around the bad point.
		const int64 Pasadas = M.Modo->PasadasDeCeldas;
		const std::string Salida = Ejecutar(M.Mundo, L);
		EXPECT_NE(Salida.find("No se hace nada: "), std::string::npos) << L << "\n" << Salida;
		// Should a nan reach the pawn's position, this fails as well, since nan is not equal even
		// to itself.
		EXPECT_TRUE(Peon->GetActorLocation() == Antes) << L;
		EXPECT_EQ(M.Modo->PasadasDeCeldas, Pasadas) << L;
	}
	// Streaming itself refuses a place beyond the region, whoever asks.
	const int64 Pasadas = M.Modo->PasadasDeCeldas;
	// INT64_MIN is the hardest coordinate to check: its negation doesn't fit in 64 bits, so a
	// range test built on the absolute value would overflow.
	M.Modo->ActualizarCeldasAlrededor(FMulvoGlobalCoord(INT64_MIN, 0, 0), 0, 0, nullptr);
	EXPECT_EQ(M.Modo->PasadasDeCeldas, Pasadas);
	// A sound place still moves the player.
	EXPECT_EQ(Ejecutar(M.Mundo, "mulvo.Ir 1000 2000 90").find("No se hace nada"), std::string::npos);
	EXPECT_NEAR(Peon->GetActorLocation().X, 1000.0, 1e-6);
}
