// The player controller's core: accessors without a game mode, the new game that
// BeginPlay starts, the frame's steps behind the pause menu, the start card, panels,
// notices, the starting tools, the money command and the world names.
#include "MulvoWorldModule.h"
#include "Console/ConsoleManager.h"
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/nombres_de_partida.h"
#include "Platform/Time.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Controlador, WithoutAGameModeTheAccessorsFallBack)
{
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(nullptr);
	AMulvoPlayerController* PC = Mundo->SpawnActor<AMulvoPlayerController>();
	ASSERT_NE(PC, nullptr);
	int32 Dia = -1, Minuto = -1;
	PC->DiaYMinuto(Dia, Minuto);
	EXPECT_EQ(PC->DiaDeJuego(), 0);
	EXPECT_EQ(Dia, 0);
	EXPECT_EQ(Minuto, 720);
	EXPECT_EQ(PC->HorasDeJuego(), 0.0);
	EXPECT_EQ(PC->FechaDeJuego(), (mulvo::escena::FechaCivil{1, 1, 1996}));
	EXPECT_FALSE(PC->HayCurso());
	// A new game with no game mode resets the life and saves, but sets no money.
	const int32 Antes = PC->GuardadosLocales;
	PC->Vida.Dinero = 77;
	PC->NuevaPartida(1, 0);
	EXPECT_EQ(PC->Vida.Dinero, 0);
	EXPECT_EQ(PC->Vida.Modo, 1);
	EXPECT_EQ(PC->GuardadosLocales, Antes + 1);
	Mundo->TerminarJuego();
	delete Mundo;
}

TEST(Controlador, BeginPlayStartsANewGameWithItsCourse)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const mulvo::escena::Curso* C = PC->Curso();
	ASSERT_NE(C, nullptr);
	EXPECT_FALSE(PC->MenuAbierto);
	EXPECT_TRUE(PC->TarjetaDeInicio);
	EXPECT_TRUE(PC->bCampamento);
	EXPECT_EQ(PC->NombreDelMundo, "Mi mundo");
	EXPECT_EQ(PC->Vida.Dinero, C->Dinero);
	EXPECT_EQ(C->Semilla, PC->Vida.Semilla);
	// The new game's autosave keeps the place the player was put at.
	const FMulvoGlobalCoord Puesto = FMulvoGlobalCoord::DesdeVectorLocal(PC->GetPawn()->GetActorLocation(), M.Modo->Origen);
	EXPECT_EQ(PC->PosicionGuardada.XMm, Puesto.XMm);
	EXPECT_EQ(PC->PosicionGuardada.ZMm, Puesto.ZMm);
	// The course data reach the game mode's copy, seed included.
	EXPECT_EQ(M.Modo->RegistroDelCurso.semilla, PC->Vida.DatosDelCurso.semilla);
	EXPECT_EQ(M.Modo->SemillaDelCurso, PC->Vida.DatosDelCurso.semilla);
	EXPECT_EQ(PC->FechaDeJuego(), (mulvo::escena::FechaCivil{C->DiaInicial, C->MesInicial, 1996}));
	// A second game in the same run: another seed (the clock) and another course seed.
	const uint64 Semilla = PC->Vida.Semilla, SemillaDelCurso = PC->Vida.DatosDelCurso.semilla;
	FRelojDePlataforma::UsarVirtual(50.0, 0.0);
	FRelojDePlataforma::AvanzarVirtual(0.001);
	PC->NuevaPartida(0, 0);
	EXPECT_NE(PC->Vida.Semilla, Semilla);
	EXPECT_NE(PC->Vida.DatosDelCurso.semilla, SemillaDelCurso);
	FRelojDePlataforma::UsarReal();
}

TEST(Controlador, EveryCourseCountsItsDaysFromTheTwentySeventhOfJuly1996)
{
	using mulvo::escena::FechaCivil;
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	for (const uint64 Semilla : {uint64(0), uint64(1), uint64(2), uint64(77)})
		for (uint8 Modo = 0; Modo <= 4; ++Modo)
		{
			M.Modo->EmpezarCurso(Modo, Semilla, 2);
			ASSERT_NE(PC->Curso(), nullptr);
			M.Modo->Dia = 0;
			EXPECT_EQ(PC->FechaDeJuego(), (FechaCivil{27, 7, 1996})) << int(Modo) << " " << Semilla;
			M.Modo->Dia = 158;
			EXPECT_EQ(PC->FechaDeJuego(), (FechaCivil{1, 1, 1997})) << int(Modo) << " " << Semilla;
			// On day 3 the save and the company founded that day name the same date.
			M.Modo->Dia = 3;
			EXPECT_NE(PC->TextoDePartida().Utf8().find("\nfecha=1996-07-30\n"), std::string::npos) << int(Modo) << " " << Semilla;
			PC->Vida.Empresa = {};
			PC->Vida.Dinero = 40000;
			PC->OrdenDeEmpresa(TArray<FString>{FString("fundar")});
			ASSERT_TRUE(PC->Vida.Empresa.Existe);
			TArray<FString> Lineas;
			PC->PanelDeEmpresa(Lineas);
			ASSERT_GT(Lineas.Num(), 0);
			EXPECT_TRUE(Lineas[0].Utf8().ends_with(" desde el 30 de julio de 1996")) << Lineas[0].Utf8();
		}
}

TEST(Controlador, TheMenuStopsTheStepsPastTheFieldOfViewAndTheStartCardCloses)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	PC->MenuAbierto = true;
	const int64 Pasos = PC->PasosDelTick;
	const float Aviso = PC->TiempoDelAviso;
	M.Mundo->Tick(1.f);
	EXPECT_EQ(PC->PasosDelTick, Pasos);
	EXPECT_EQ(PC->SegundosJugados, 0.0);
	EXPECT_FLOAT_EQ(PC->TiempoDelAviso, Aviso + 1.f); // the body step still runs
	PC->MenuAbierto = false;
	for (int32 I = 0; I < 17; ++I) M.Mundo->Tick(1.f);
	EXPECT_EQ(PC->PasosDelTick, Pasos + 17);
	EXPECT_NEAR(PC->SegundosJugados, 17.0, 1e-6);
	EXPECT_TRUE(PC->TarjetaDeInicio);
	M.Mundo->Tick(1.f);
	EXPECT_FALSE(PC->TarjetaDeInicio); // gone at 18 s untouched
}

TEST(Controlador, PanelsNoticesAndTools)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	// One panel at a time, but the map sheet stays under it.
	PC->CartaAbierta = true;
	PC->AyudaAbierta = true;
	PC->MochilaAbierta = true;
	PC->MostrarDialogo("Titulo", "Texto");
	EXPECT_TRUE(PC->DialogoAbierto);
	EXPECT_TRUE(PC->CartaAbierta);
	EXPECT_FALSE(PC->AyudaAbierta);
	EXPECT_FALSE(PC->MochilaAbierta);
	EXPECT_FALSE(PC->TarjetaDeInicio);
	// The walker's input bits: a panel open (8) and the map sheet (16) over the walking base 3.
	PC->ActualizarModoDeEntrada();
	EXPECT_EQ(PC->BitsDeEntrada, 3 + 16);
	PC->MochilaAbierta = true;
	PC->Conduciendo = true;
	PC->ActualizarModoDeEntrada();
	EXPECT_EQ(PC->BitsDeEntrada, 7 + 8 + 16);
	PC->MochilaAbierta = PC->Conduciendo = false;
	// A notice is the current one, restarts its timer and reaches the feed; a blank one only the first two.
	PC->Avisar("Objetivo cumplido: sal de casa");
	EXPECT_EQ(PC->AvisoActual, "Objetivo cumplido: sal de casa");
	EXPECT_EQ(PC->TiempoDelAviso, 0.f);
	EXPECT_EQ(PC->HoraDelUltimoObjetivo, PC->TiempoDelMundo());
	const size_t Entradas = PC->Avisos.EnPantalla.size();
	PC->Avisar("  \t");
	EXPECT_EQ(PC->AvisoActual, "  \t");
	EXPECT_EQ(PC->Avisos.EnPantalla.size(), Entradas);
	// The starting tools: once a game, in their ranges.
	for (uint64 S : {1ull, 2ull, 0xFFFFFFFFFFFFull, 0x1996ull})
	{
		VidaDelJugador V;
		V.Semilla = S;
		V.SembrarAtributos();
		EXPECT_GE(V.Herramientas[0].Condicion, 500);
		EXPECT_LE(V.Herramientas[0].Condicion, 699);
		EXPECT_GE(V.Herramientas[3].Condicion, 450);
		EXPECT_LE(V.Herramientas[3].Condicion, 649);
		EXPECT_GE(V.Herramientas[5].Condicion, 400);
		EXPECT_LE(V.Herramientas[5].Condicion, 599);
		EXPECT_EQ(V.Herramientas[1].Estado, 0);
		EXPECT_EQ(V.Herramientas[1].DiaDelEncargo, -1);
		const int32 Hacha = V.Herramientas[0].Condicion;
		V.Semilla = S + 1;
		V.Herramientas[0].Condicion = Hacha + 1;
		V.SembrarAtributos(); // a second call changes nothing
		EXPECT_EQ(V.Herramientas[0].Condicion, Hacha + 1);
	}
}

TEST(Controlador, MoneyCommandSaturatesAndSaves)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	mulvo::RegistrarConsolaDeMulvoWorld();
	auto Ejecutar = [&](const char* Linea) {
		FStringOutputDevice Salida;
		IConsoleManager::Get().ProcessUserConsoleInput(Linea, Salida, M.Mundo);
	};
	const int32 Guardados = PC->GuardadosLocales;
	Ejecutar("mulvo.Dinero");
	EXPECT_EQ(PC->GuardadosLocales, Guardados); // no argument: nothing
	PC->Vida.Dinero = 100;
	Ejecutar("mulvo.Dinero -500");
	EXPECT_EQ(PC->Vida.Dinero, -400);
	EXPECT_EQ(PC->AvisoActual, "Ahora tienes -400 pts");
	Ejecutar("mulvo.Dinero 2147483647");
	EXPECT_EQ(PC->Vida.Dinero, INT32_MAX - 400);
	Ejecutar("mulvo.Dinero 2147483647");
	EXPECT_EQ(PC->Vida.Dinero, INT32_MAX);
	Ejecutar("mulvo.Dinero 99999999999999999999");
	EXPECT_EQ(PC->Vida.Dinero, INT32_MAX);
	Ejecutar("mulvo.Dinero -99999999999");
	EXPECT_EQ(PC->Vida.Dinero, INT32_MIN);
	Ejecutar("mulvo.Dinero abc"); // refused: no number
	EXPECT_EQ(PC->Vida.Dinero, INT32_MIN);
	EXPECT_EQ(PC->GuardadosLocales, Guardados + 5);
	// mulvo.Curso hands the new course seed to the game mode.
	Ejecutar("mulvo.Curso 12345");
	EXPECT_EQ(PC->Vida.DatosDelCurso.semilla, 12345u);
	EXPECT_EQ(M.Modo->RegistroDelCurso.semilla, 12345u);
	EXPECT_TRUE(PC->Vida.RehacerElDia);
}

TEST(Controlador, WorldNames)
{
	using namespace mulvo::escena;
	struct Caso { const char* Nombre; const char* Fichero; };
	for (const Caso C : {Caso{"\xC2\xA1" "A\xC3\xB1o 1996!", "ano-1996"}, {"A\xC3\xB1orada \xC3\x91", "anorada-n"}, {"Mi mundo", "mi-mundo"},
	                     {"  ", "partida"}, {"--a--b--", "a-b"}})
		EXPECT_EQ(nombre_de_fichero(C.Nombre), C.Fichero) << C.Nombre;
	EXPECT_EQ(nombre_de_fichero(std::string(60, 'x')), std::string(40, 'x'));
	EXPECT_EQ(limpiar_nombre("  Mi \t  casa  "), "Mi casa");
	EXPECT_EQ(limpiar_nombre(std::string(40, 'a')), std::string(32, 'a'));
	EXPECT_EQ(NombreDeMundo(" \n "), "Mi mundo");
	EXPECT_EQ(nombre_libre("Mi mundo", {"mi-mundo", "mi-mundo-2"}), "Mi mundo (3)");
	EXPECT_EQ(nombre_libre("", {}), "Mi mundo");
	EXPECT_EQ(nombre_libre(std::string(32, 'b'), {std::string(32, 'b')}), std::string(28, 'b') + " (2)");
	// A typed name is taken as it is; a new game with nothing typed gets a free one.
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	PC->Partidas.resize(2);
	PC->Partidas[0].Fichero = "mi-mundo", PC->Partidas[0].NombreMostrado = "Mi mundo";
	PC->Partidas[1].Fichero = "mi-mundo-2", PC->Partidas[1].NombreMostrado = "Mi mundo (2)";
	PC->NuevaPartida(1, 0);
	EXPECT_EQ(PC->NombreDelMundo, "Mi mundo (3)");
	PC->PedirNombreDeMundoNuevo(2, 0);
	EXPECT_EQ(PC->NombrePropuesto, "Mi mundo (3)");
	PC->AlEscribirNombre("   ");
	EXPECT_EQ(PC->NombreDelMundo, "Mi mundo");
	EXPECT_EQ(PC->Vida.Modo, 2);
	EXPECT_EQ(PC->PeticionDeNombre, 0);
}
