#include "arranque.h"

#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Consola/lector_de_argumentos.h"
#include "HistorialDeTrucos.h"
#include "Objects/Registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace mulvo::consola;

namespace
{
	FString Ejecutar(const char* Linea)
	{
		HistorialDeTrucos H;
		return mulvo::ui::EjecutarLinea(Linea, nullptr, H, 0).Mensaje;
	}
}

TEST(ComandosTest, EveryCommandIsRegisteredAtStartUp)
{
	mulvo::arranque::RegistrarTodo();
	int32 Comandos = 0, Variables = 0;
	std::set<std::string> Nombres;
	IConsoleManager::Get().ForEachConsoleObjectThatStartsWith([&](const char* Nombre, IConsoleObject* O) {
		Comandos += O->AsCommand() ? 1 : 0;
		Variables += O->AsVariable() ? 1 : 0;
		EXPECT_TRUE(Nombres.insert(FString(Nombre).ToLower().Utf8()).second) << Nombre;
		if (O->AsCommand()) { EXPECT_NE(ComandoDelCatalogo(Nombre), nullptr) << "fuera del catalogo: " << Nombre; }
		EXPECT_FALSE(O->GetHelp().IsEmpty()) << Nombre;
		EXPECT_EQ(O->GetFlags(), 0u) << Nombre;
	}, "mulvo.");
	EXPECT_EQ(Comandos, 226);
	EXPECT_EQ(Variables, 38);
	int32 Anotados = 0;
	for (const FString& L : FRegistroDeArranque::Lineas()) Anotados += L.StartsWith("comando mulvo.") ? 1 : 0;
	EXPECT_EQ(Anotados, 226); // what mulvo --help lists
	// Every command of the catalogue has landed: none is left standing in.
	for (const FComandoDelCatalogo& C : CatalogoDeComandos()) EXPECT_FALSE(EsPendiente(C.Nombre)) << C.Nombre;
	// A landed row without a help of its own keeps the catalogue's.
	EXPECT_EQ(IConsoleManager::Get().FindConsoleObject("mulvo.Familia")->GetHelp(), FString(ComandoDelCatalogo("mulvo.Familia")->Ayuda));
	EXPECT_EQ(IConsoleManager::Get().FindConsoleObject("mulvo.Vuelos")->GetHelp(), FString(ComandoDelCatalogo("mulvo.Vuelos")->Ayuda));
}

TEST(ComandosTest, AStandInSaysSoAndChangesNothing)
{
	mulvo::arranque::RegistrarTodo();
	// A catalogue name no table registers gets a stand-in with the catalogue's help.
	IConsoleManager::Get().UnregisterConsoleObject("mulvo.Familia");
	RegistrarPendientes(false);
	EXPECT_TRUE(EsPendiente("mulvo.Familia"));
	EXPECT_EQ(IConsoleManager::Get().FindConsoleObject("mulvo.Familia")->GetHelp(), FString(ComandoDelCatalogo("mulvo.Familia")->Ayuda));
	EXPECT_EQ(Ejecutar("mulvo.Familia"), FString("Hecho: mulvo.Familia\nPendiente: mulvo.Familia"));
	// Without a console box (no world here) mulvo.Trucos runs nothing, and says why.
	EXPECT_EQ(Ejecutar("mulvo.Trucos mulvo.Nubes 5"), FString("Hecho: mulvo.Trucos mulvo.Nubes 5\nNo hay caja de trucos: la abre el HUD de la partida"));
	EXPECT_EQ(Ejecutar("mulvo.Nubes"), FString("Hecho: mulvo.Nubes\nmulvo.Nubes = 150"));
	// Any command's help is one "?" away.
	EXPECT_EQ(Ejecutar("mulvo.Familia ?"), FString("Hecho: mulvo.Familia ?\nmulvo.Familia: Las cuentas de la casa de la familia: mulvo.Familia"));
	// The commands without effect say nothing at all, with or without a world.
	for (const char* Linea : {"mulvo.Controles", "mulvo.Instrumentos x", "mulvo.LibroDeVuelo", "mulvo.Marca 3", "mulvo.Vuelos"})
		EXPECT_EQ(Ejecutar(Linea), FString("Hecho: ") + Linea);
}

TEST(ComandosTest, VariablesKeepToTheRangeTheirHelpGives)
{
	mulvo::arranque::RegistrarTodo();
	struct Caso { const char* Linea; const char* Valor; };
	// A word is no value: refused, the value stays (0 from the line before).
	const Caso Casos[] = {{"mulvo.Nubes 5000", "mulvo.Nubes = 1000"}, {"mulvo.Nubes -20", "mulvo.Nubes = 0"},
	                      {"mulvo.Nubes veinte", "No se hace nada: 'veinte' no es un numero entero. Uso: Cobertura de nubes, en pormil (0-1000)."},
	                      {"mulvo.Humedad 1200", "mulvo.Humedad = 1000"}, {"mulvo.CamaraDelViaje 9", "mulvo.CamaraDelViaje = 8"},
	                      {"mulvo.CamaraDelViaje -4", "mulvo.CamaraDelViaje = -1"}, {"mulvo.MapaRadio 9000", "mulvo.MapaRadio = 1500"},
	                      {"mulvo.MapaRadio -1", "mulvo.MapaRadio = 0"}, {"mulvo.Visibilidad 90000", "mulvo.Visibilidad = 90000"}};
	for (const Caso& C : Casos) EXPECT_EQ(Ejecutar(C.Linea), FString("Hecho: ") + C.Linea + "\n" + C.Valor);
	// Back to the defaults the other tests read.
	for (const char* Linea : {"mulvo.Nubes 150", "mulvo.Humedad 0", "mulvo.CamaraDelViaje -1", "mulvo.MapaRadio 0", "mulvo.Visibilidad 40000"}) Ejecutar(Linea);
}

TEST(ComandosTest, ALandedRowReplacesTheStandInWhateverTheOrder)
{
	mulvo::arranque::RegistrarTodo();
	// A command with words and a world-only one, each one still standing in while any is left (whichever
	// that is as commands land), else a landed one taken out first, as its own table is not under test here.
	const auto uno_de = [](EFormaDeComando Forma) {
		const char* Nombre = nullptr;
		for (const bool SoloPendientes : {true, false})
			for (const FComandoDelCatalogo& C : CatalogoDeComandos())
				// One whose words no declaration checks, so that the test's own handler sees them all.
				if (!Nombre && C.Forma == Forma && !C.bInterfaz && !FirmaDe(FString(C.Nombre)) && (!SoloPendientes || EsPendiente(C.Nombre)))
					Nombre = C.Nombre;
		if (Nombre && !EsPendiente(Nombre)) IConsoleManager::Get().UnregisterConsoleObject(Nombre);
		return Nombre;
	};
	const char* ConPalabrasYMundo = uno_de(EFormaDeComando::MundoYArgumentos);
	const char* SoloMundo = uno_de(EFormaDeComando::Mundo);
	ASSERT_NE(ConPalabrasYMundo, nullptr);
	ASSERT_NE(SoloMundo, nullptr);
	static int32 Palabras = -1;
	static FFilaDeComando Fila[] = {
		{nullptr, nullptr, EFormaDeComando::MundoYArgumentos, [](const TArray<FString>& A, UWorld*) { Palabras = A.Num(); }},
		{nullptr, nullptr, EFormaDeComando::Mundo, [](const TArray<FString>& A, UWorld*) { Palabras = A.Num(); }},
	};
	Fila[0].Nombre = ConPalabrasYMundo;
	Fila[1].Nombre = SoloMundo;
	RegistrarTabla(Fila);
	EXPECT_FALSE(EsPendiente(ConPalabrasYMundo));
	const std::string ConNumero = std::string(ConPalabrasYMundo) + " 900";
	EXPECT_EQ(Ejecutar(ConNumero.c_str()), FString("Hecho: ") + ConNumero.c_str());
	EXPECT_EQ(Palabras, 1);
	EXPECT_EQ(IConsoleManager::Get().FindConsoleObject(ConPalabrasYMundo)->GetHelp(), FString(ComandoDelCatalogo(ConPalabrasYMundo)->Ayuda));
	// Words typed after a world-only command never reach it.
	const std::string ConPalabras = std::string(SoloMundo) + " ya mismo";
	EXPECT_EQ(Ejecutar(ConPalabras.c_str()), FString("Hecho: ") + ConPalabras.c_str());
	EXPECT_EQ(Palabras, 0);
	// Stand-ins are not registered again over a landed row.
	RegistrarPendientes(false);
	EXPECT_FALSE(EsPendiente(ConPalabrasYMundo));
}
