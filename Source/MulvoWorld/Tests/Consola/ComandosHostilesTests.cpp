// Every console object of the world module typed with the lines a careless or hostile player types:
// nothing after the name, a word, a negative number, a huge one, an id one past the last, "nan" and an
// overlong text. Each either acts or prints its refusal, and a refused line leaves the running save,
// the view and the actors of the world (galleries, shown vehicles, blocks) as they were. One world,
// reused for every line.
#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/partida_de_prueba.h"
#include "MulvoWorldModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mulvo::consola;

namespace
{
	std::string Ejecutar(UWorld* Mundo, const std::string& Linea)
	{
		FStringOutputDevice Salida;
		IConsoleManager::Get().ProcessUserConsoleInput(Linea.c_str(), Salida, Mundo);
		return Salida.Texto.Utf8();
	}

	// A test world with its console and a player with money to spend.
	struct FConsolaDePrueba
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		FConsolaDePrueba()
		{
			mulvo::RegistrarConsolaDeMulvoWorld();
			if (PC) PC->Vida.Dinero = 500000;
		}
	};

	// What a refusal must leave as it was.
	struct FFoto
	{
		std::string Partida;
		FVector Donde;
		FRotator Mira;
		int32 Actores = 0, Guardados = 0;
		int64 Dinero = 0;
		bool operator==(const FFoto&) const = default;
	};

	FFoto Foto(MundoDePrueba& M, AMulvoPlayerController& PC)
	{
		APawn* Peon = PC.GetPawn();
		int32 Actores = 0;
		for (AActor* A : M.Mundo->GetActors()) Actores += A && !A->IsPendingKill() ? 1 : 0;
		return {SinFirmaNiHora(PC.TextoDePartida().Utf8()), Peon ? Peon->GetActorLocation() : FVector(), PC.GetControlRotation(), Actores,
		        PC.GuardadosLocales, int64(PC.Vida.Dinero)};
	}

	// The number that names the first id past those that exist now, for a command whose first word is an id.
	std::optional<int64> UnoPasadoElUltimo(const FFirmaDeComando* F, UWorld* Mundo)
	{
		if (!F || F->Argumentos.empty() || !F->Argumentos[0].CuantosHay) return std::nullopt;
		const std::optional<int64> N = F->Argumentos[0].CuantosHay(Mundo);
		if (!N) return std::nullopt;
		return F->Argumentos[0].PrimerId + *N;
	}
}

TEST(ComandosHostiles, EveryObjectActsOrRefusesAndARefusalChangesNothing)
{
	FConsolaDePrueba F;
	MundoDePrueba& M = F.M;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	// Each panel opened once first: a first opening may set things up and save.
	for (const char* Panel : {"mulvo.Concesionario", "mulvo.Ferreteria", "mulvo.Cobertizo", "mulvo.Trabajo", "mulvo.Gasolinera", "mulvo.Propiedades",
	                          "mulvo.Finca", "mulvo.Empresa"})
		Ejecutar(M.Mundo, Panel);

	std::vector<std::string> Nombres;
	IConsoleManager::Get().ForEachConsoleObjectThatStartsWith([&](const char* Nombre, IConsoleObject*) { Nombres.push_back(Nombre); }, "mulvo.");
	ASSERT_GT(Nombres.size(), 200u);
	const std::string Largo(300, 'x');
	int32 Rechazos = 0;
	for (const std::string& Nombre : Nombres)
	{
		IConsoleObject* O = IConsoleManager::Get().FindConsoleObject(Nombre.c_str());
		if (IConsoleVariable* V = O->AsVariable())
		{
			// A variable refuses what is no number of its kind and keeps its value; it is put back after.
			const FString Antes = V->GetString();
			for (const std::string& Valor : {std::string("abc"), std::string("nan"), std::string("7x"), Largo, std::string("1 2")})
			{
				EXPECT_NE(Ejecutar(M.Mundo, Nombre + " " + Valor).find("No se hace nada: "), std::string::npos) << Nombre << " " << Valor;
				EXPECT_EQ(V->GetString(), Antes) << Nombre << " " << Valor;
			}
			V->Set(float(V->ValorPorDefecto()));
			continue;
		}
		const FFirmaDeComando* Firma = FirmaDe(FString(Nombre));
		std::vector<std::string> Colas = {"", "abc", "-3", "99999999999", "1e30", "nan", Largo, "0 " + Largo};
		if (const std::optional<int64> N = UnoPasadoElUltimo(Firma, M.Mundo)) Colas.push_back(std::to_string(*N));
		for (const std::string& Cola : Colas)
		{
			const std::string Linea = Cola.empty() ? Nombre : Nombre + " " + Cola;
			TArray<FString> Args;
			FString(Cola).ParseIntoArrayWS(Args);
			// What the declaration says of the line, taken before it runs (the ids are those of now).
			const std::optional<FString> Motivo = Firma ? MotivoDeRechazo(*Firma, Args, M.Mundo) : std::nullopt;
			const FFoto Antes = Foto(M, *PC);
			const std::string Salida = Ejecutar(M.Mundo, Linea);
			const bool bRehusada = Salida.find("No se hace nada: ") != std::string::npos;
			if (Motivo)
			{
				EXPECT_NE(Salida.find("No se hace nada: " + Motivo->Utf8() + ". Uso: " + O->GetHelp().Utf8()), std::string::npos) << Linea << "\n" << Salida;
			}
			if (!bRehusada) continue;
			++Rechazos;
			const FFoto Despues = Foto(M, *PC);
			EXPECT_EQ(Despues.Partida, Antes.Partida) << Linea;
			EXPECT_TRUE(Despues.Donde == Antes.Donde && Despues.Mira == Antes.Mira) << Linea;
			EXPECT_EQ(Despues.Actores, Antes.Actores) << Linea;
			EXPECT_EQ(Despues.Guardados, Antes.Guardados) << Linea;
			EXPECT_EQ(Despues.Dinero, Antes.Dinero) << Linea;
		}
	}
	EXPECT_GT(Rechazos, 0);
}

// The lines a tester found silently changing things or silently refused: each prints its reason.
TEST(ComandosHostiles, TheLinesFoundWrongPrintTheirReason)
{
	FConsolaDePrueba F;
	MundoDePrueba& M = F.M;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	PC->Vida.Herramientas[0].Estado = 1; // the axe at home
	struct FCaso
	{
		const char* Linea;
		const char* Motivo;
	};
	const FCaso Casos[] = {
		{"mulvo.GaleriaAgraria 3000", "ano '3000' no esta entre 1900 y 2100"},
		{"mulvo.MirarTrazado abc", "'abc' no es un numero entero"},
		{"mulvo.VerTren abc", "'abc' no es un numero entero"},
		{"mulvo.Enganche 99", "factor '99' pasa de 10"},
		{"mulvo.Apoyar abc", "'abc' no es un numero natural"},
		{"mulvo.Apoyar 99", "no hay tecnologia 99"},
		{"mulvo.Imperio jugar xx -3", "'xx' no es ninguna de: prudente, ambicioso, temerario"},
		{"mulvo.Imperio jugar prudente -3", "anos '-3' no esta entre 0 y 100"},
		{"mulvo.Imperio jugar prudente 1e30", "anos '1e30' no esta entre 0 y 100"},
		{"mulvo.Lanzar -3", "segundos '-3' no esta entre 0 y 86400"},
		{"mulvo.Dia 0 abc", "sobra 'abc'"},
		{"mulvo.Dia +99999999999", "el dia 99999999999 pasa del ultimo al que se salta (12410)"},
		{"mulvo.Turnos abc", "'abc' no es un numero"},
		{"mulvo.IrAEstacion 99", "no hay linea de tren 99"},
		{"mulvo.IrAEstacion abc", "'abc' no es un numero entero"},
		{"mulvo.IrAAerodromo 99", "no hay aerodromo 99 a 60 km"},
		{"mulvo.IrAAerodromo abc", "no hay ningun aerodromo abierto a 60 km cuyo nombre lleve 'abc'"},
		{"mulvo.IrAlAreaDeServicio 99", "no hay area de servicio 99 cerca"},
		{"mulvo.IrAlAreaDeServicio abc", "'abc' no es un numero entero"},
		{"mulvo.MirarTrazado 999 0", "no hay linea 999"},
		{"mulvo.AuditarVida -3", "segundos '-3' no esta entre 1 y 3600"},
		{"mulvo.QuienHay abc", "'abc' no es un numero"},
		{"mulvo.SeguirAlVecino 9999", "no hay vecino 9999"},
		{"mulvo.MirarPersona -1", "persona '-1' no esta entre 0 y 100000"},
		{"mulvo.CogerLinea 42", "sobra '42'"},
		{"mulvo.Heli morro 999", "grados '999' no esta entre -90 y 90"},
		{"mulvo.Salto postura zzz", "'zzz' no es ninguna de: bocaabajo, deriva, cabeza"},
		{"mulvo.Dinero mucho", "'mucho' no es un numero entero"},
		{"mulvo.Dinero", "falta pesetas"},
		{"mulvo.MirarCatenaria 1e30 1e30", "distancia '1e30' no esta entre 0 y 1000000"},
		{"mulvo.Vista 1e30", "metros '1e30' no esta entre -10000 y 10000"},
		{"mulvo.MirarVehiculo 0 1e30 1e30 1e30", "distancia '1e30' no esta entre 0 y 1000000"},
		{"mulvo.Mochila abc", "'abc' no es un numero entero"},
		{"mulvo.Proponer abc", "'abc' no es un numero entero"},
		{"mulvo.ExamenTeorico meteo abcd", "'meteo' no es un numero entero"},
		{"mulvo.ExamenTeorico 2 abcd", "la respuesta 'abcd' no es a, b, c ni d"},
		{"mulvo.SaltarEnParacaidas abc", "'abc' no es ninguna de: tandem, aff, solo"},
		{"mulvo.ComprarBillete 0 7", "sobra '7'"},
		{"mulvo.TransformarGlp abc", "sobra 'abc'"},
		{"mulvo.Imperio jugar abc 99", "'abc' no es ninguna de: prudente, ambicioso, temerario"},
		{"mulvo.Herramienta 0 abc", "'abc' no es un numero entero"},
		{"mulvo.Pilotar xyz", "no hay avion 'xyz'"},
		{"mulvo.IrDeCopiloto observador xyz", "no hay avion 'xyz'"},
		{"mulvo.IrDeCopiloto monomotor_ala_alta observador xyz", "sobra 'xyz'"},
		{"mulvo.Avion volar", "'volar' no es ninguna de: palanca, gases"},
		{"mulvo.Avion palanca 5", "profundidad '5' no esta entre -1 y 1"},
		{"mulvo.PilotarHelicoptero r22", "'r22' no es ninguna de: rx24, milano_216"},
		{"mulvo.Municipios x", "'x' no es la palabra: todos"},
		{"mulvo.IrAlAyuntamiento salir", "'salir' no es la palabra: entrar"},
		{"mulvo.Actividades hoy", "'hoy' no es un numero entero"},
		{"mulvo.Actividades ahora 3 4", "sobra '4'"},
	};
	for (const FCaso& C : Casos)
	{
		const std::string Antes = SinFirmaNiHora(PC->TextoDePartida().Utf8());
		const int32 Dinero = PC->Vida.Dinero;
		const std::string Salida = Ejecutar(M.Mundo, C.Linea);
		EXPECT_NE(Salida.find(std::string("No se hace nada: ") + C.Motivo), std::string::npos) << C.Linea << "\n" << Salida;
		EXPECT_NE(Salida.find(". Uso: "), std::string::npos) << C.Linea;
		EXPECT_EQ(SinFirmaNiHora(PC->TextoDePartida().Utf8()), Antes) << C.Linea;
		EXPECT_EQ(PC->Vida.Dinero, Dinero) << C.Linea;
	}
	// The axe is still at home after its nonsense line.
	EXPECT_EQ(PC->Vida.Herramientas[0].Estado, 1);
}

// Typed bare, a command says on the console what it did: its own line, or the notice it posted,
// written once.
TEST(ComandosHostiles, ABareCommandSaysWhatItDid)
{
	FConsolaDePrueba F;
	struct FCaso
	{
		const char* Linea;
		const char* Dice;
	};
	const FCaso Casos[] = {
		{"mulvo.Patada", "Das una patada al aire"},            // the notice, on the console too
		{"mulvo.Tienda", "Mira los precios en el cartel de la tienda"},
		{"mulvo.Apero", "No vas en ninguna maquina de labor"}, // the machine's commands without a labour
		{"mulvo.Helicopteros", "Helicopteros en el aire: 0"},
		{"mulvo.Destino", "Destino quitado"},
		{"mulvo.QuitarAviones", "Quitados 0 aviones"},
		{"mulvo.Hora", "Son las "},                              // a query alone answers its value
		{"mulvo.Donde", "jugador ("},
		{"mulvo.Destino 1.5", "No se hace nada: falta km al norte. Uso: "}, // half a point is no point
		{"mulvo.Cruceta", "Cruceta arriba"},
		{"mulvo.ExamenPractico", "No estas matriculado en ninguna licencia"},
		{"mulvo.Lanzar", "No tienes nada en la mano que lanzar"},
		{"mulvo.Rendimiento 0 0", "Midiendo 'medida'"},
		{"mulvo.Sentarse", "No miras ningun asiento"},
		{"mulvo.Usar", "No miras nada que se use con E"},
		{"mulvo.Avion", "No se hace nada: falta lo que hay que hacer. Uso: "},
	};
	for (const FCaso& C : Casos)
	{
		const std::string Salida = Ejecutar(F.M.Mundo, C.Linea);
		const size_t Donde = Salida.find(C.Dice);
		EXPECT_NE(Donde, std::string::npos) << C.Linea << "\n" << Salida;
		if (Donde != std::string::npos)
		{
			EXPECT_EQ(Salida.find(C.Dice, Donde + 1), std::string::npos) << C.Linea << " dice dos veces\n" << Salida;
		}
	}
}

TEST(ComandosHostiles, AnEnrolmentAlreadyHeldIsNotPaidAgain)
{
	FConsolaDePrueba F;
	MundoDePrueba& M = F.M;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	Ejecutar(M.Mundo, "mulvo.Matricularse ppl");
	const int32 Pagado = PC->Vida.Dinero;
	ASSERT_LT(Pagado, 500000);
	Ejecutar(M.Mundo, "mulvo.Matricularse ppl");
	EXPECT_EQ(PC->Vida.Dinero, Pagado);
}

TEST(ComandosHostiles, ATypoSuggestsTheNearestNames)
{
	mulvo::RegistrarConsolaDeMulvoWorld();
	EXPECT_EQ(MensajeDeComandoDesconocido("mulvo.Nubez"), FString("No existe el comando: mulvo.Nubez. \u00bfQuerias decir mulvo.Nubes?"));
	EXPECT_EQ(MensajeDeComandoDesconocido("  MULVO.miratrazdo 3 "), FString("No existe el comando: MULVO.miratrazdo 3. \u00bfQuerias decir mulvo.MirarTrazado?"));
	// Nothing near: the line alone.
	EXPECT_EQ(MensajeDeComandoDesconocido("mulvo.Xyzzyplugh"), FString("No existe el comando: mulvo.Xyzzyplugh"));
	// Two at one slip each are both offered.
	const TArray<FString> Cerca = IConsoleManager::Get().NombresParecidos("mulvo.Plazaz");
	ASSERT_EQ(Cerca.Num(), 2);
	EXPECT_TRUE(Cerca.Contains(FString("mulvo.Plazas")) && Cerca.Contains(FString("mulvo.Plaza")));
}
