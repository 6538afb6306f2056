/*
 * Tests the runner with googletest, from start-up registration and argument reading to whole runs
 * of the game. The smaller tests call one function and compare its result; the EjecucionTest ones
 * mostly call Ejecutar in this same process, with its typed lines coming from a FILE, and judge it
 * by its status, its log lines and the files it leaves. Registrations, console commands and log
 * observers are shared by the whole process, so a test registers what it needs itself and takes
 * its observer out again.
 */
#include "arranque.h"
#include "opciones.h"
#include "ejecucion.h"
#include "ventana.h"

#include "Console/ConsoleManager.h"
#include "Framework/Canvas.h"
#include "HistorialDeTrucos.h"
#include "Objects/Registry.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Render/Renderer.h"
#include "Render/Screenshot.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <chrono>
#include <filesystem>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using namespace mulvo::arranque;

// Compares the whole list of registrations, so that an entry missing, added or moved fails; a new
// class, enum or module has to be written into Esperado at its place. Variables and commands are
// left out here, and the variables have their own test below.
TEST(ArranqueTest, RegistersInTheFixedOrder)
{
	RegistrarTodo();
	RegistrarTodo(); // once per process
	TArray<FString> Principales;
	for (const FString& L : FRegistroDeArranque::Lineas())
		if (!L.StartsWith("variable ") && !L.StartsWith("comando ")) Principales.Add(L);
	const TArray<FString> Esperado = {
		"modulo MulvoCarga", "paquete /Script/MulvoCore: MulvoGlobalCoord", "proyecto Mulvo", "modulo MulvoCore",
		"plugin EnhancedInput", "plugin ProceduralMeshComponent",
		"clase /Script/MulvoWorld.MulvoAeronave", "clase /Script/MulvoWorld.MulvoBulto", "clase /Script/MulvoWorld.MulvoCampana",
		"clase /Script/MulvoWorld.MulvoCasa", "clase /Script/MulvoWorld.MulvoCercados", "clase /Script/MulvoWorld.MulvoCuerpo",
		"clase /Script/MulvoWorld.MulvoEdificio", "clase /Script/MulvoWorld.MulvoEscalera", "clase /Script/MulvoWorld.MulvoExplorador",
		"clase /Script/MulvoWorld.MulvoHitoVida", "enum /Script/MulvoWorld.EMulvoHitoTipo",
		"clase /Script/MulvoWorld.MulvoHuella", "enum /Script/MulvoWorld.EMulvoHuella",
		"clase /Script/MulvoWorld.MulvoMunicipio",
		"clase /Script/MulvoWorld.MulvoObjetoMundo", "enum /Script/MulvoWorld.EMulvoSolidez", "enum /Script/MulvoWorld.EMulvoObjetoTipo",
		"clase /Script/MulvoWorld.MulvoPlayerController", "enum /Script/MulvoWorld.EMulvoMenuNivel",
		"enum /Script/MulvoWorld.EMulvoContenedor", "enum /Script/MulvoWorld.EMulvoMenuInicio",
		"clase /Script/MulvoWorld.MulvoPrimeraEscenaGameMode", "clase /Script/MulvoWorld.MulvoRedVial",
		"clase /Script/MulvoWorld.MulvoTerrenoActor", "clase /Script/MulvoWorld.MulvoUrbanismo",
		"clase /Script/MulvoWorld.MulvoVegetacion", "struct /Script/MulvoWorld.MulvoCeldaVegetal", "clase /Script/MulvoWorld.MulvoVida",
		"nombre Madera", "nombre Hoja", "nombre Humedad", "nombre Cubierta", "nombre AlbedoCubierta",
		"nombre RugosidadCubierta", "nombre OscurecimientoMojado", "modulo MulvoWorld",
		"modulo MulvoVehicles", "modulo MulvoBuild", "clase /Script/MulvoUI.MulvoHudPrimeraEscena", "modulo MulvoUI",
	};
	EXPECT_EQ(Principales, Esperado);
	EXPECT_EQ(FApp::GetProjectName(), FString("Mulvo"));
	EXPECT_EQ(FModuleManager::Get().ModuloPrimario(), FString("MulvoCore"));
	EXPECT_NE(FRegistroDeClases::Get().BuscarStruct("/Script/MulvoCore.MulvoGlobalCoord"), nullptr);
	// The game mode finds the HUD class by its path.
	EXPECT_NE(LoadClassPorRuta("/Script/MulvoUI.MulvoHudPrimeraEscena", AHUD::StaticClass()), nullptr);
	// Only the loading-screen and core modules are game modules.
	FModuleManager::Get().CargarTodos();
	for (const FString& M : FModuleManager::Get().Modulos())
		EXPECT_EQ(FModuleManager::Get().GetModule(M)->IsGameModule(), M == "MulvoCarga" || M == "MulvoCore") << *M;
}

// Matches table and registry both ways: the count of 38 catches a variable registered but not in
// the table, and the lookup of each row catches one that is gone or has another type, default or
// flags. A new variable needs its row and a higher count.
TEST(ArranqueTest, TheThirtyEightVariablesWithTheirDefaults)
{
	RegistrarTodo();
	struct Caso { const char* Nombre; double Defecto; bool bReal; };
	const Caso Casos[] = {
		{"mulvo.PersonaBrazos", 0, true}, {"mulvo.VegetacionRealEspecies", 15, false}, {"mulvo.ModelosReales", 1, false},
		{"mulvo.Pasos", 1, false}, {"mulvo.PersonasReales", 1, false}, {"mulvo.PosturaHuesos", 0, false},
		{"mulvo.VegetacionRealVariantes", 7, false}, {"mulvo.VegetacionReal", 1, false}, {"mulvo.VehiculosFab", 1, false},
		{"mulvo.VehiculosReales", 1, false}, {"mulvo.VehiculosVivos", 1, false}, {"mulvo.Mirada", 1, false},
		{"mulvo.SenalizacionVial", 1, false}, {"mulvo.SonidoDeTrenes", 1, false}, {"mulvo.TraficoAereo", 1, false},
		{"mulvo.MiranSiempre", 0, false}, {"mulvo.Rotulos", 1, false}, {"mulvo.Senalizacion", 1, false},
		{"mulvo.TerrenoReal", 1, false}, {"mulvo.TexturasReales", 1, false}, {"mulvo.Agua", 0, false},
		{"mulvo.CamaraDelViaje", -1, false}, {"mulvo.CogerLineaAuto", 0, false}, {"mulvo.ConducirTren", 0, false},
		{"mulvo.Demo", 1, false}, {"mulvo.ExposicionMinima", 0, true}, {"mulvo.Humedad", 0, false},
		{"mulvo.Nieve", 0, false}, {"mulvo.Nubes", 150, false}, {"mulvo.SmokeFotogramas", 0, false},
		{"mulvo.SoloMercancias", 0, false}, {"mulvo.Temperatura", 240, false}, {"mulvo.TiempoDelDia", 1, false},
		{"mulvo.VelocidadDelDia", 60, true}, {"mulvo.Visibilidad", 40000, false}, {"mulvo.Depuracion", 0, false},
		{"mulvo.MapaNorte", 0, false}, {"mulvo.MapaRadio", 0, false},
	};
	int32 Registradas = 0;
	for (const FString& L : FRegistroDeArranque::Lineas()) Registradas += L.StartsWith("variable mulvo.") ? 1 : 0;
	EXPECT_EQ(Registradas, 38);
	int32 I = 0;
	TArray<FString> EnOrden;
	for (const FString& L : FRegistroDeArranque::Lineas())
		if (L.StartsWith("variable ")) EnOrden.Add(L.Mid(9));
	for (const Caso& C : Casos)
	{
		IConsoleVariable* V = IConsoleManager::Get().FindConsoleVariable(C.Nombre);
		ASSERT_NE(V, nullptr) << C.Nombre;
		EXPECT_EQ(V->IsFloat(), C.bReal) << C.Nombre;
		EXPECT_EQ(V->ValorPorDefecto(), C.Defecto) << C.Nombre;
		EXPECT_EQ(V->GetFlags(), 0u);
		EXPECT_FALSE(V->GetHelp().IsEmpty()) << C.Nombre;
		// Goes by position from the first registered variable, so a row out of order fails here
		// and shifts the ones after it.
		EXPECT_EQ(EnOrden[I++], FString(C.Nombre)); // table order
	}
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable("mulvo.Depuracion")->GetHelp(),
	          FString("1: el HUD enseña la coordenada global, el chunk, el material, las celdas residentes y el estado del tiempo en crudo. 0 (por omision): solo lo que un jugador necesita."));
}

// Takes values both as the next word and after "=", and reuses R for each command line; the number
// handed to LeerOpciones is the count of words, the program's name included.
TEST(OpcionesTest, ReadsTheRunnersArguments)
{
	const char* Argv[] = {"mulvo", "--seed", "42", "--saved=/tmp/s", "--exec", "mulvo.Hora 12; ;mulvo.Nubes", "--frames", "10", "--realtime"};
	FResultadoDeOpciones R = LeerOpciones(9, Argv);
	ASSERT_TRUE(R.Error.empty()) << R.Error;
	EXPECT_EQ(R.Opciones.Semilla, 42u);
	EXPECT_EQ(R.Opciones.Guardado, FString("/tmp/s"));
	// Three pieces between the semicolons, but the blank one is dropped.
	ASSERT_EQ(R.Opciones.Exec.size(), 2u);
	EXPECT_EQ(R.Opciones.Exec[1], "mulvo.Nubes");
	EXPECT_EQ(*R.Opciones.Fotogramas, 10);
	EXPECT_TRUE(R.Opciones.bTiempoReal);
	EXPECT_FALSE(R.Opciones.Peon);
	const char* ConPeon[] = {"mulvo", "--peon", "5"};
	R = LeerOpciones(3, ConPeon);
	ASSERT_TRUE(R.Error.empty()) << R.Error;
	EXPECT_EQ(*R.Opciones.Peon, 5);

	// A relative picture path is taken from the current folder.
	const char* ConCaptura[] = {"mulvo", "--captura", "fotos/../vista.png"};
	R = LeerOpciones(3, ConCaptura);
	ASSERT_TRUE(R.Error.empty()) << R.Error;
	EXPECT_EQ(R.Opciones.Captura, FString((std::filesystem::current_path() / "vista.png").string()));
	const char* ConCarga[] = {"mulvo", "--captura-carga=carga.png"};
	R = LeerOpciones(2, ConCarga);
	ASSERT_TRUE(R.Error.empty()) << R.Error;
	EXPECT_EQ(R.Opciones.CapturaDeCarga, FString((std::filesystem::current_path() / "carga.png").string()));
	// --captura-carga begins with the whole of --captura, and must not be taken for it.
	EXPECT_TRUE(R.Opciones.Captura.IsEmpty());

	// The window's size is optional: a following option is not taken for it.
	const struct { std::vector<const char*> Argv; int32 Ancho, Alto; int64 Fotogramas; } Ventanas[] = {
		{{"mulvo", "--ventana"}, 1280, 720, 0},
		{{"mulvo", "--ventana", "1600x900"}, 1600, 900, 0},
		{{"mulvo", "--ventana=800X600", "--frames", "3"}, 800, 600, 3},
		{{"mulvo", "--ventana", "--frames", "3"}, 1280, 720, 3},
	};
	// Without a size the window is 1280 x 720, and a capital X works as well; 0 in the table
	// stands for no --frames.
	for (const auto& V : Ventanas)
	{
		R = LeerOpciones(int(V.Argv.size()), V.Argv.data());
		ASSERT_TRUE(R.Error.empty()) << R.Error;
		EXPECT_TRUE(R.Opciones.bVentana);
		EXPECT_EQ(R.Opciones.AnchoDeVentana, V.Ancho);
		EXPECT_EQ(R.Opciones.AltoDeVentana, V.Alto);
		EXPECT_EQ(R.Opciones.Fotogramas.value_or(0), V.Fotogramas);
	}
}

// Only the presence of a message is checked, not its words; the last argument is printed on
// failure to tell the rows apart.
TEST(OpcionesTest, BadArgumentsAreRefusedWithAMessage)
{
	// Missing and empty values, signs, words and exponents where whole numbers belong, sizes out
	// of range and malformed key entries. In the last two rows the value of --saved is itself an
	// option, which is refused instead of being used as a folder name.
	const std::vector<std::vector<const char*>> Malos = {
		{"mulvo", "--seed"}, {"mulvo", "--seed", "-1"}, {"mulvo", "--seed", "99999999999999999999999"},
		{"mulvo", "--frames", "diez"}, {"mulvo", "--volar"}, {"mulvo", "--saved", ""}, {"mulvo", "--frames", "1e3"},
		{"mulvo", "--captura"}, {"mulvo", "--captura="}, {"mulvo", "--captura-carga"}, {"mulvo", "--captura-carga="}, {"mulvo", "--peon"},
		{"mulvo", "--peon", "0"}, {"mulvo", "--peon", "-5"}, {"mulvo", "--peon", "5x"}, {"mulvo", "--peon=cinco"},
		{"mulvo", "--ventana", "100x100"}, {"mulvo", "--ventana", "1600x"}, {"mulvo", "--ventana=grande"}, {"mulvo", "--ventana", "99999x900"},
		{"mulvo", "--teclas"}, {"mulvo", "--teclas", "W pulsar"}, {"mulvo", "--teclas", "-1 W pulsar"}, {"mulvo", "--teclas", "9 W"},
		{"mulvo", "--teclas", "9 W apretar"}, {"mulvo", "--teclas", "9 W pulsar ya"}, {"mulvo", "--teclas", "9 Mouse2D 1,"},
		{"mulvo", "--teclas", "9 Mouse2D nan"}, {"mulvo", "--teclas", "9 Mouse2D 1,2,3"}, {"mulvo", "--teclas", "1 W pulsar; 2.5 W soltar"},
		{"mulvo", "--teclas", "9 W pulsar 3,4"}, {"mulvo", "--teclas", "9 LeftMouseButton soltar 3,4"}, {"mulvo", "--teclas", "9 LeftMouseButton pulsar 3"},
		{"mulvo", "--teclas", "9 LeftMouseButton pulsar 3,x"}, {"mulvo", "--saved", "--registro", "--frames", "3"}, {"mulvo", "--saved=--frames"},
	};
	for (const auto& M : Malos)
	{
		FResultadoDeOpciones R = LeerOpciones(int(M.size()), M.data());
		EXPECT_FALSE(R.Error.empty()) << M.back();
	}
}

// ComprobarCarpetaDeGuardado answers with an empty text for a usable folder and with the message
// otherwise. Three paths that are no folder or lead through a file are refused, then a missing and
// an existing folder are taken.
TEST(OpcionesTest, ASavedFolderWhereNoGameCouldBeSavedIsRefused)
{
	const std::string Carpeta = testing::TempDir() + "opciones_guardado_" + std::to_string(::getpid()) + "/";
	// Its destructor removes the folder even when an ASSERT leaves the test early; the error_code
	// form keeps a file system error from throwing there.
	struct FLimpieza { std::string Ruta; ~FLimpieza() { std::error_code E; std::filesystem::remove_all(Ruta, E); } } Limpieza{Carpeta};
	std::filesystem::create_directories(Carpeta);
	{
		std::FILE* F = std::fopen((Carpeta + "notas.txt").c_str(), "w");
		ASSERT_NE(F, nullptr);
		std::fclose(F);
	}
	EXPECT_EQ(ComprobarCarpetaDeGuardado(FString("/dev/null")), "--saved: /dev/null no es una carpeta; la partida no se podria guardar");
	EXPECT_NE(ComprobarCarpetaDeGuardado(FString(Carpeta + "notas.txt")), "");
	EXPECT_NE(ComprobarCarpetaDeGuardado(FString(Carpeta + "notas.txt/dentro")), "");
	// A folder that is missing is made.
	EXPECT_EQ(ComprobarCarpetaDeGuardado(FString(Carpeta + "nueva/partidas")), "");
	EXPECT_TRUE(std::filesystem::is_directory(Carpeta + "nueva/partidas"));
	EXPECT_EQ(ComprobarCarpetaDeGuardado(FString(Carpeta)), "");
}

// Six events come out of seven pieces, the blank one being skipped. Written as frames 210, 90, 90,
// 5, 7, 300, they are sorted to 5, 7, 90, 90, 210, 300, and the indexes below follow that order.
TEST(OpcionesTest, InjectedKeysAreReadInFrameOrder)
{
	const char* Argv[] = {"mulvo", "--teclas",
	                      " 210 W soltar ;90 W pulsar; ; 90 Mouse2D 2,-0.5; 5 Gamepad_LeftTriggerAxis 0.25; 7 Teclado_raro pulsar; 300 LeftMouseButton pulsar 640.5,360"};
	FResultadoDeOpciones R = LeerOpciones(3, Argv);
	ASSERT_TRUE(R.Error.empty()) << R.Error;
	const auto& T = R.Opciones.Teclas;
	ASSERT_EQ(T.size(), 6u);
	// A mouse button with a point is a click there.
	EXPECT_TRUE(T[5].Evento.bEnPunto);
	EXPECT_EQ(T[5].Evento.Punto, FVector2D(640.5, 360));
	EXPECT_FALSE(T[2].Evento.bEnPunto);
	EXPECT_EQ(T[0].Fotograma, 5);
	EXPECT_EQ(T[0].Evento.Evento, EEventoDeTecla::Eje);
	EXPECT_EQ(T[0].Evento.Valor, FVector(0.25, 0, 0));
	EXPECT_EQ(T[1].Fotograma, 7); // an unknown key is kept: it simply never fires
	EXPECT_EQ(T[2].Evento.Tecla, FKey("W"));
	EXPECT_EQ(T[2].Evento.Evento, EEventoDeTecla::Pulsar);
	EXPECT_EQ(T[3].Evento.Valor, FVector(2, -0.5, 0)); // same frame: as written
	EXPECT_EQ(T[4].Fotograma, 210);
	EXPECT_EQ(T[4].Evento.Evento, EEventoDeTecla::Soltar);
}

// Puts three lines through EjecutarLinea: a known variable named alone prints its value after the
// "Hecho:" line, an unknown name gets a message of its own, and blanks run nothing. The 150 is the
// variable's default, so no earlier test in the process may have left another value in it.
TEST(ConsolaTest, RunsALineAndWordsTheResult)
{
	RegistrarTodo();
	HistorialDeTrucos H;
	FResultadoDeTrucos R = mulvo::ui::EjecutarLinea("  mulvo.Nubes  ", nullptr, H, 600);
	EXPECT_TRUE(R.bReconocido);
	EXPECT_EQ(R.Mensaje, FString("Hecho: mulvo.Nubes\nmulvo.Nubes = 150"));
	R = mulvo::ui::EjecutarLinea("mulvo.NoExiste 3", nullptr, H, 600);
	EXPECT_FALSE(R.bReconocido);
	EXPECT_EQ(R.Mensaje, FString("No existe el comando: mulvo.NoExiste 3"));
	R = mulvo::ui::EjecutarLinea("   ", nullptr, H, 600);
	EXPECT_FALSE(R.bEjecutado);
	// The unknown command is remembered too; the blank line is not.
	EXPECT_EQ(H.Entradas.size(), 2u);
}

// The command prints 700 letters and FIN, 703 characters. With a limit of 600 the last 597 letters
// and FIN remain; the "Hecho:" line comes on top of the limit.
TEST(ConsolaTest, KeepsOnlyTheEndOfLongOutput)
{
	IConsoleManager::Get().RegisterConsoleCommand("prueba.Largo", "", FConsoleCommandWithWorldAndArgsDelegate([](const TArray<FString>&, UWorld*) {
		ImprimirEnConsola(FString(std::string(700, 'a')) + "FIN");
	}));
	HistorialDeTrucos H;
	FResultadoDeTrucos R = mulvo::ui::EjecutarLinea("prueba.Largo", nullptr, H, 600);
	EXPECT_EQ(R.Mensaje, FString("Hecho: prueba.Largo\n") + FString(std::string(597, 'a')) + "FIN");
	// A limit of 0 cuts nothing: the 20 are "Hecho: prueba.Largo" with its line break.
	R = mulvo::ui::EjecutarLinea("prueba.Largo", nullptr, H, 0);
	EXPECT_EQ(R.Mensaje.Len(), 20 + 703);
}

TEST(HistorialTest, AddsTrimsDeduplicatesAndCaps)
{
	HistorialDeTrucos H;
	// Blanks around a line are trimmed before it is compared with the newest entry, so the second
	// Anadir adds nothing.
	H.Anadir("  mulvo.Dia 7 ");
	H.Anadir("mulvo.Dia 7");
	H.Anadir("   ");
	ASSERT_EQ(H.Entradas.size(), 1u);
	EXPECT_EQ(H.Entradas[0], "mulvo.Dia 7");
	EXPECT_EQ(H.Cursor, 1u);
	// One entry plus 51 makes 52; the cap of 50 drops the two oldest, the first line and c0, which
	// leaves c1 in front. The cursor stands one past the newest.
	for (int32 I = 0; I < 51; ++I) H.Anadir("c" + std::to_string(I));
	EXPECT_EQ(H.Entradas.size(), 50u);
	EXPECT_EQ(H.Entradas.front(), "c1");
	EXPECT_EQ(H.Cursor, 50u);
	H.Anadir("c50"); // equal to the newest
	EXPECT_EQ(H.Entradas.size(), 50u);
}

TEST(EjecucionTest, OddBytesAreShownAsQuestionMarks)
{
	// The escape ends at 01, as X is no hexadecimal digit; the carriage return at the end goes
	// without leaving a mark.
	EXPECT_EQ(LimpiarLinea(std::string("mulvo.\x01X\r")), "mulvo.?X");
	EXPECT_EQ(LimpiarLinea(std::string("a\0b", 3)), "a?b");
	EXPECT_EQ(LimpiarLinea("tab\tok ñ"), "tab\tok ñ");
}

// The command makes its request from an --exec line, and the picture has to be on disk when
// Ejecutar returns. Whether the machine can draw is looked at after the run, so the run's own
// status is checked in any case.
TEST(EjecucionTest, AScreenshotAskedForInAFrameIsWrittenAtItsEnd)
{
	IConsoleManager::Get().RegisterConsoleCommand("prueba.Captura", "", FConsoleCommandWithWorldAndArgsDelegate([](const TArray<FString>& A, UWorld*) {
		FScreenshotRequest::RequestScreenshot(A.IsEmpty() ? FString() : A[0], true, false, 64, 32);
	}));
	// One folder per process, so runs from two checkouts at once do not collide.
	const std::string Carpeta = testing::TempDir() + "ejecucion_captura_" + std::to_string(::getpid()) + "/";
	std::filesystem::remove_all(Carpeta);
	struct FLimpieza { std::string Ruta; ~FLimpieza() { std::error_code E; std::filesystem::remove_all(Ruta, E); } } Limpieza{Carpeta};
	FOpciones O;
	O.Guardado = FString(Carpeta);
	O.Fotogramas = 2;
	O.Exec = {"prueba.Captura fotos/vista.png"};
	// Input that ends at once, so no line is typed during the run.
	std::FILE* Nada = std::fopen("/dev/null", "r");
	ASSERT_NE(Nada, nullptr);
	EXPECT_EQ(Ejecutar(O, Nada), 0);
	std::fclose(Nada);
	// Asked only now, so that drawing starts inside the run, with its saved folder.
	if (!FRenderizador::Get().Disponible()) MULVO_FALTA_EN_LA_MAQUINA("no se puede dibujar en esta maquina");
	// Relative to the saved folder, at the size asked for.
	FImagenBGRA Img;
	ASSERT_TRUE(FPng::Cargar(FString(Carpeta + "fotos/vista.png"), Img));
	EXPECT_EQ(Img.Ancho, 64);
	EXPECT_EQ(Img.Alto, 32);
	EXPECT_FALSE(FScreenshotRequest::IsScreenshotRequested());
}

// A log that cannot be written must not stop the game: the run still ends with 0 and says what
// went wrong in one log line. The folder in the log's place makes the opening fail even for a user
// who may write anywhere.
TEST(EjecucionTest, ALogFileThatCannotBeOpenedIsReported)
{
	// The saved folder can be made but the log's name is taken by a folder.
	const std::string Carpeta = testing::TempDir() + "ejecucion_registro/";
	std::filesystem::remove_all(Carpeta);
	std::filesystem::create_directories(Carpeta + "Logs/Mulvo.log");
	TArray<FString> Lineas;
	// Holds Lineas by reference, so it has to be taken out before the test ends.
	const int32 Id = FLog::AnadirObservador([&Lineas](const FString& L) { Lineas.Add(L); });
	FOpciones O;
	O.Guardado = FString(Carpeta);
	O.Fotogramas = 1;
	std::FILE* Nada = std::fopen("/dev/null", "r");
	ASSERT_NE(Nada, nullptr);
	EXPECT_EQ(Ejecutar(O, Nada), 0);
	std::fclose(Nada);
	FLog::QuitarObservador(Id);
	EXPECT_TRUE(Lineas.Contains(FString("Aviso: No se puede abrir el registro " + Carpeta + "Logs/Mulvo.log")));
}

// A pipe plays the console: nothing is in it during the run, which ends by its two frames. The
// line written afterwards is picked up by the reader still waiting. No expectation on the finished
// run follows; a write into its memory would show as a crash or in a memory checker.
TEST(EjecucionTest, ALineTypedAfterARealTimeRunEndsIsReadSafely)
{
	// The reader of typed lines is left blocked when a run with a frame count ends;
	// what it reads afterwards must not land in the finished run's memory.
	int Tubo[2];
	ASSERT_EQ(pipe(Tubo), 0);
	std::FILE* Entrada = fdopen(Tubo[0], "r");
	ASSERT_NE(Entrada, nullptr);
	FOpciones O;
	O.Guardado = FString(testing::TempDir() + "ejecucion_tiempo_real/");
	O.bTiempoReal = true;
	O.Fotogramas = 2;
	EXPECT_EQ(Ejecutar(O, Entrada), 0);
	ASSERT_EQ(write(Tubo[1], "tarde\n", 6), 6);
	for (int Espera = 0; Espera < 200; ++Espera)
	{
		int Quedan = 0;
		if (ioctl(Tubo[0], FIONREAD, &Quedan) == 0 && Quedan == 0) break;
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	// An empty pipe only shows that the bytes were taken; this leaves time for the line to be
	// handled.
	std::this_thread::sleep_for(std::chrono::milliseconds(50));
	close(Tubo[1]); // the reader sees the end and stops; the stream stays with it
}

TEST(EjecucionTest, ThePawnReportFollowsTheForcedRun)
{
	// mulvo.Correr 3: about 18.5 m forward (3 s at up to 650 cm/s after the acceleration ramp).
	const std::string Carpeta = testing::TempDir() + "ejecucion_peon_" + std::to_string(::getpid()) + "/";
	struct FLimpieza { std::string Ruta; ~FLimpieza() { std::error_code E; std::filesystem::remove_all(Ruta, E); } } Limpieza{Carpeta};
	std::filesystem::create_directories(Carpeta);
	const std::string Entrada = Carpeta + "entrada.txt";
	{
		std::FILE* F = std::fopen(Entrada.c_str(), "w");
		ASSERT_NE(F, nullptr);
		for (int I = 0; I < 40; ++I) std::fputs("\n", F);
		std::fputs("mulvo.Correr 3\n", F);
		for (int I = 0; I < 241; ++I) std::fputs("\n", F);
		std::fclose(F);
	}
	TArray<FString> Lineas;
	const int32 Id = FLog::AnadirObservador([&Lineas](const FString& L) { if (L.StartsWith("[MulvoPeon]")) Lineas.Add(L); });
	FOpciones O;
	O.Guardado = FString(Carpeta);
	O.Peon = 5;
	std::FILE* F = std::fopen(Entrada.c_str(), "r");
	ASSERT_NE(F, nullptr);
	EXPECT_EQ(Ejecutar(O, F), 0);
	std::fclose(F);
	FLog::QuitarObservador(Id);
	// Every 5 frames and after the last (the 282nd).
	ASSERT_EQ(Lineas.Num(), 282 / 5 + 1);
	EXPECT_TRUE(Lineas.Last().StartsWith("[MulvoPeon] fotograma 282 pos "));
	// Reads one report line and returns the position. All eight fields must be found; %15s leaves
	// room in Modo for the closing zero. The turn and crouch checks run on each line it is given.
	auto Posicion = [](const FString& L) {
		double X = 0, Y = 0, Z = 0, V = 0, G = 0;
		char Modo[16] = {};
		int A = -1;
		long long N = 0;
		EXPECT_EQ(std::sscanf(L.Utf8().c_str(), "[MulvoPeon] fotograma %lld pos %lf %lf %lf vel %lf giro %lf modo %15s agachado %d", &N, &X, &Y, &Z, &V, &G, Modo, &A), 8) << L.Utf8();
		EXPECT_GE(G, -180.0);
		EXPECT_LE(G, 180.0);
		EXPECT_EQ(A, 0);
		return FVector(X, Y, Z);
	};
	// Entry 7 is frame 40, the last before the command.
	const FVector Antes = Posicion(Lineas[7]), Despues = Posicion(Lineas.Last());
	EXPECT_NEAR(FVector::Dist2D(Antes, Despues), 1850.0, 50.0);
	EXPECT_TRUE(Lineas[7].Contains("vel 0.0") && Lineas[7].Contains("modo andando"));
	// Entry 20 is frame 105, about a second into the run and past the ramp.
	EXPECT_TRUE(Lineas[20].Contains("vel 650.0")) << Lineas[20].Utf8();
	EXPECT_TRUE(Lineas.Last().Contains("vel 0.0 giro -45.0 modo andando agachado 0"));
}

// The cap is 4 steps a frame and no pace is given, so the whole steps a frame owes are run at once
// or lost: 1.2 s are 72 steps, of which 4 run and 68 are dropped.
TEST(VentanaTest, StepsCatchUpToTheCapThenTheGameSlowsDown)
{
	constexpr double Paso = 1.0 / 60.0;
	// Delta of each drawn frame -> steps run; the time carried over stays below one step.
	const struct { double Delta; int32 Pasos; int64 Perdidos; } Casos[] = {
		{Paso, 1, 0},          // one step a frame at 60 Hz
		{Paso * 0.5, 0, 0},    // a fast frame runs no step ...
		{Paso * 0.5, 1, 0},    // ... and the next one owes it
		{Paso * 3.0, 3, 0},    // a slow frame catches up
		{Paso * 10.0, 4, 6},   // at most four; the rest is dropped
		{1.2, 4, 68},          // a frame of a software renderer
		{-1.0, 0, 0},          // a clock that went back owes nothing
	};
	// Carried from row to row, so their order matters: the third row runs a step just because the
	// second left half of one.
	double Acumulado = 0;
	int64 Perdidos = 0;
	for (const auto& C : Casos)
	{
		const int64 Antes = Perdidos;
		EXPECT_EQ(PasosDelFotograma(Acumulado, C.Delta, Paso, 4, Perdidos), C.Pasos) << C.Delta;
		EXPECT_EQ(Perdidos - Antes, C.Perdidos) << C.Delta;
		EXPECT_GE(Acumulado, 0.0);
		EXPECT_LT(Acumulado, Paso);
	}
}

// The pace starts at 1 and moves a tenth of the way to each frame's steps: 1, 1.3, 1.27, 1.24,
// 1.22 and 1.497, each allowing 2 steps. The last row owes 9: 5 are dropped by the cap, 2 run and
// 2 are carried. Were the mean to reach 1.5 there, 3 would run.
TEST(VentanaTest, ASlowFrameAmongFastOnesIsCaughtUpOverTheNextFramesAndASlowPaceKeepsItsSteps)
{
	constexpr double Paso = 1.0 / 60.0;
	// With the window's pace: Delta of each frame -> steps run, and the whole steps still owed after it.
	const struct { double Delta; int32 Pasos; int32 Debidos; } Casos[] = {
		{Paso, 1, 0},       // one step a frame at 60 Hz
		{Paso * 4.0, 2, 2}, // a slow frame: two steps now, ...
		{Paso, 2, 1},       // ... the rest over the next frames, one more than the pace a frame
		{Paso, 2, 0},
		{Paso, 1, 0},
		{Paso * 9.0, 2, 2}, // the cap still holds for what is owed: four, the rest dropped
	};
	double Acumulado = 0;
	int64 Perdidos = 0;
	FRitmoDePasos Ritmo;
	for (const auto& C : Casos)
	{
		EXPECT_EQ(PasosDelFotograma(Acumulado, C.Delta, Paso, 4, Perdidos, &Ritmo), C.Pasos) << C.Delta;
		EXPECT_EQ(int32(std::floor(Acumulado / Paso + 1e-9)), C.Debidos) << C.Delta;
	}
	EXPECT_EQ(Perdidos, 5);
	// Frames slow one after another set the pace: each runs the steps its time owes, as without one (the
	// first of them drops what the cap leaves over the two still owed).
	int64 Pasos = 0;
	// Frames alternate between 3.3 and 2.7 steps, 3 on average, so 1800 are due. The first one
	// holds 2 + 3.3, five whole steps, and loses one to the cap; the margin of 4 leaves room for
	// that and for steps still carried at the end.
	for (int32 F = 0; F < 600; ++F) Pasos += PasosDelFotograma(Acumulado, Paso * (F % 2 ? 2.7 : 3.3), Paso, 4, Perdidos, &Ritmo);
	EXPECT_GE(Pasos, 600 * 3 - 4);
	EXPECT_LE(Perdidos, 6);
}

TEST(VentanaTest, FramesFasterThanTheStepsKeepTheWorldAtItsFixedRate)
{
	constexpr double Paso = 1.0 / 60.0;
	// The limits' shortest frames: none for "Sin limite", then 1/30 to 1/144 s.
	EXPECT_EQ(SegundosPorFotograma(0.f), 0.0);
	EXPECT_DOUBLE_EQ(SegundosPorFotograma(120.f), 1.0 / 120.0);
	// A second of frames at 144 and at 120 a second (with the window's pace) runs the 60 steps of a second.
	for (const double Fps : {144.0, 120.0})
	{
		double Acumulado = 0;
		int64 Perdidos = 0, Pasos = 0;
		FRitmoDePasos Ritmo;
		// Ten seconds of frames, 1440 or 1200 of them, for 600 steps; the margin of 1 allows for a
		// last step that rounding puts just beyond the end.
		for (int32 F = 0; F < int32(Fps) * 10; ++F) Pasos += PasosDelFotograma(Acumulado, 1.0 / Fps, Paso, 4, Perdidos, &Ritmo);
		EXPECT_NEAR(double(Pasos), 600.0, 1.0) << Fps;
		EXPECT_EQ(Perdidos, 0) << Fps;
	}
}

// The rows ask for 1280 x 720 on a desktop of 1280 x 800; with the same 1280 x 800 drawn, the mode
// alone decides the reason. That request fits, so the desktop is not blamed; the last check asks
// for 1920 x 1080, which does not fit.
TEST(VentanaTest, TheClosingLineSaysWhyTheSizeIsNotTheOneAskedFor)
{
	const struct { int32 Modo, Ancho, Alto; const char* Texto; } Casos[] = {
		{2, 1280, 720, ""},
		{2, 1280, 800, " (se pidio 1280 x 720: el sistema de ventanas o el jugador le cambio el tamano)"},
		{1, 1280, 800, " (se pidio 1280 x 720: ventana sin bordes, del tamano del escritorio)"},
		{0, 1280, 800, " (se pidio 1280 x 720: a pantalla completa)"},
	};
	for (const auto& C : Casos) EXPECT_EQ(PorQueOtroTamano(C.Modo, C.Ancho, C.Alto, 1280, 720, 1280, 800), FString(C.Texto)) << C.Modo;
	EXPECT_EQ(PorQueOtroTamano(2, 1280, 800, 1920, 1080, 1280, 800), FString(" (se pidio 1920 x 1080: no cabe en el escritorio de 1280 x 800)"));
}

// Nine frames shown between 10.0 and 11.37 s leave 8 gaps, so the rate is 8 / 1.37. A gap is
// counted by when it ends: the one from 10.9 to 11.1 begins inside the first second and still
// counts.
TEST(VentanaTest, TheRateCountsFromTheFirstFrameShownAndTheWorstGapLeavesTheFirstSecondOut)
{
	FTiemposDeVentana T;
	EXPECT_EQ(T.PorSegundo(), 0.0);
	// Shown at these seconds: a slow start-up frame, a 0.8 s gap inside the first second, then
	// 50 ms frames with one 120 ms gap.
	const double Instantes[] = {10.0, 10.8, 10.85, 10.9, 11.1, 11.15, 11.2, 11.32, 11.37};
	for (const double S : Instantes) T.Anotar(40.0, S, 10.0);
	EXPECT_EQ(T.Dibujados, 9);
	EXPECT_NEAR(T.PorSegundo(), 8.0 / 1.37, 1e-9);
	// 11.1 - 10.9 ended after the first second: 200 ms; 10.0 -> 10.8 did not count.
	EXPECT_NEAR(T.MsEntreDosTrasElPrimerSegundo, 200.0, 1e-6);
	// The gaps kept for the mean and the percentiles are those five: 200, 50, 50, 120, 50.
	ASSERT_EQ(T.HuecosMs.size(), 5u);
	EXPECT_NEAR(T.MsMedioEntreDos(), 94.0, 1e-6);
	EXPECT_NEAR(T.MsEntreDosEnElPercentil(0.99), 200.0, 1e-6);
	// 0.7 of five is 3.5, taken up to the fourth of 50, 50, 50, 120, 200.
	EXPECT_NEAR(T.MsEntreDosEnElPercentil(0.7), 120.0, 1e-6);
	EXPECT_NEAR(T.MsEntreDosEnElPercentil(0.5), 50.0, 1e-6);
	EXPECT_EQ(FTiemposDeVentana().MsEntreDosEnElPercentil(0.99), 0.0);
	EXPECT_DOUBLE_EQ(T.MsTotal, 360.0);
	EXPECT_DOUBLE_EQ(T.MsPresentar, 90.0);
}

// AnotarHueco puts a gap before the first strictly shorter one, so of equal gaps the earlier stays
// ahead. After the first five, 95 pushes out 40, 30 finds no place, 88 pushes out 41 and 45 finds
// none.
TEST(VentanaTest, TheWorstGapsKeepTheLongestFewLongestFirstWithTheirFrames)
{
	FEtapasDeVentana E;
	EXPECT_NE(E.LineaDeHuecos().Find(" -"), INDEX_NONE);
	// More gaps than are kept, in no order, two of them equal.
	const double Gaps[] = {40, 95, 41, 120, 60, 95, 30, 88, 45};
	for (int32 I = 0; I < int32(std::size(Gaps)); ++I)
	{
		FEtapasDeVentana::FHueco H;
		H.Ms = Gaps[I];
		H.Fotograma = 100 + I;
		H.Etapas[FEtapasDeVentana::Imagen] = Gaps[I] / 2;
		E.AnotarHueco(H);
	}
	ASSERT_EQ(E.Huecos.size(), FEtapasDeVentana::Peores);
	const double Esperados[] = {120, 95, 95, 88, 60};
	const int64 Fotogramas[] = {103, 101, 105, 107, 104}; // of equal gaps, the first seen first
	for (size_t I = 0; I < FEtapasDeVentana::Peores; ++I)
	{
		EXPECT_EQ(E.Huecos[I].Ms, Esperados[I]) << I;
		EXPECT_EQ(E.Huecos[I].Fotograma, Fotogramas[I]) << I;
		EXPECT_EQ(E.Huecos[I].Etapas[FEtapasDeVentana::Imagen], Esperados[I] / 2) << I;
	}
	const FString L = E.LineaDeHuecos();
	EXPECT_NE(L.Find("120.0 en el fotograma 103"), INDEX_NONE) << *L;
	EXPECT_NE(L.Find("imagen 60.0"), INDEX_NONE) << *L;
}

// Each row is noted through AnotarHueco, which passes it to AnotarLargo, so the short list and the
// long one fill together. Of 8 gaps 6 are over 50 ms: 40 is under, and 50 itself is not over.
TEST(VentanaTest, LongGapsAreCountedByTheirLargestStageAndByWhatHappenedInThem)
{
	using EE = FEtapasDeVentana;
	EE E;
	EXPECT_EQ(E.LineasDeLargos().Num(), 1);
	// Gap, steps, its largest stage, what happened in it -> the causes found.
	struct FCaso { double Ms; int32 Pasos; int32 Etapa; EE::FSucesos S; uint32 Causas; };
	// The values of S go by the order of FSucesos: uploads, meshes, textures, bytes to buffers,
	// bytes of textures, programs, their ms, whole maps; 8 << 20 is 8 MB.
	const FCaso Casos[] = {
		{40.0, 4, EE::Pasos, {}, EE::ConPasos},                                      // short: not a long gap
		{50.0, 1, EE::Imagen, {}, 0},                                                // at the bound: not long either
		{80.0, 1, EE::Imagen, {}, 0},                                                // a slow picture, nothing in it
		{90.0, 3, EE::Pasos, {}, EE::ConPasos},                                      // catch-up steps
		{70.0, 2, EE::Imagen, {2, 5, 0, 8 << 20, 0, 0, 0, 0}, EE::ConSubidas},      // meshes came in (two steps are no cause)
		{120.0, 1, EE::Copia, {0, 0, 1, 0, 4 << 20, 0, 0, 0}, EE::ConTexturas},     // a texture
		{60.0, 1, EE::Reunir, {0, 0, 0, 0, 0, 2, 45.0, 0}, EE::ConProgramas},       // programs compiled
		{55.0, 4, EE::Mapa, {1, 0, 0, 0, 0, 0, 0, 1}, EE::ConPasos | EE::ConSubidas | EE::ConMapa},
	};
	for (const FCaso& C : Casos)
	{
		EE::FHueco H;
		H.Ms = C.Ms;
		H.Pasos = C.Pasos;
		H.Etapas[size_t(C.Etapa)] = C.Ms * 0.6;
		H.Sucesos = C.S;
		H.Triangulos = int64(C.Ms) * 1000, H.Ocultos = int32(C.Ms) / 10, H.LejanasEnCurso = C.S.Subidas;
		EXPECT_EQ(EE::Causas(H), C.Causas) << C.Ms;
		EXPECT_EQ(EE::EtapaMayor(H), C.Etapa) << C.Ms;
		E.AnotarHueco(H);
	}
	EXPECT_EQ(E.NumHuecos, 8);
	EXPECT_EQ(E.NumLargos, 6);
	const TArray<FString> L = E.LineasDeLargos(3);
	// The summary and the three longest, 120, 90 and 80.
	ASSERT_EQ(L.Num(), 4);
	EXPECT_NE(L[0].Find("6 de 8"), INDEX_NONE) << *L[0];
	EXPECT_NE(L[0].Find("por su etapa mayor: pasos 1 reunir 1 mapa 1 copia 1 imagen 2"), INDEX_NONE) << *L[0];
	EXPECT_NE(L[0].Find("mas de dos pasos 2, mallas subidas 2, texturas 1, programas 1, mapa del sol entero 1, ninguno de ellos 1"), INDEX_NONE) << *L[0];
	// The longest first, with what was in them.
	EXPECT_NE(L[1].Find("Largo 120.0 ms"), INDEX_NONE) << *L[1];
	EXPECT_NE(L[1].Find("copia 72.0"), INDEX_NONE) << *L[1];
	EXPECT_NE(L[1].Find("1 texturas 4.0 MB"), INDEX_NONE) << *L[1];
	EXPECT_NE(L[1].Find("120000 triangulos, 12 ocultos, 0 enteras"), INDEX_NONE) << *L[1];
	EXPECT_NE(L[2].Find("Largo 90.0 ms"), INDEX_NONE) << *L[2];
	EXPECT_NE(L[2].Find("3 pasos"), INDEX_NONE) << *L[2];
	EXPECT_NE(L[3].Find("Largo 80.0 ms"), INDEX_NONE) << *L[3];
}

TEST(EjecucionTest, InjectedKeysWalkAndRunThePawn)
{
	// W held from frame 90 to 210: 2 s at up to 300 cm/s after the ramp; with left Shift, 650 cm/s.
	const std::string Carpeta = testing::TempDir() + "ejecucion_teclas_" + std::to_string(::getpid()) + "/";
	struct FLimpieza { std::string Ruta; ~FLimpieza() { std::error_code E; std::filesystem::remove_all(Ruta, E); } } Limpieza{Carpeta};
	std::filesystem::create_directories(Carpeta);
	auto Recorrido = [&](const char* Teclas, double& Velocidad) {
		TArray<FString> Lineas;
		const int32 Id = FLog::AnadirObservador([&Lineas](const FString& L) { if (L.StartsWith("[MulvoPeon]")) Lineas.Add(L); });
		const char* Argv[] = {"mulvo", "--frames", "330", "--peon", "30", "--teclas", Teclas};
		FResultadoDeOpciones R = LeerOpciones(7, Argv);
		EXPECT_TRUE(R.Error.empty()) << R.Error;
		R.Opciones.Guardado = FString(Carpeta);
		std::FILE* F = std::fopen("/dev/null", "r");
		EXPECT_EQ(Ejecutar(R.Opciones, F), 0);
		std::fclose(F);
		FLog::QuitarObservador(Id);
		EXPECT_EQ(Lineas.Num(), 11);
		auto Leer = [](const FString& L, double& V) {
			double X = 0, Y = 0, Z = 0, G = 0;
			char Modo[16] = {};
			int A = -1;
			long long N = 0;
			EXPECT_EQ(std::sscanf(L.Utf8().c_str(), "[MulvoPeon] fotograma %lld pos %lf %lf %lf vel %lf giro %lf modo %15s agachado %d", &N, &X, &Y, &Z, &V, &G, Modo, &A), 8);
			return FVector(X, Y, Z);
		};
		double V0 = 0, V1 = 0;
		// Entry 2 is the 90th frame, the last before the press: --teclas counts from 0 and the
		// report from 1, so the key acts from the 91st.
		const FVector Antes = Leer(Lineas[2], V0), Despues = Leer(Lineas.Last(), V1);
		Leer(Lineas[6], Velocidad); // frame 210, W still held
		EXPECT_EQ(V0, 0.0);
		EXPECT_EQ(V1, 0.0);
		return FVector::Dist2D(Antes, Despues);
	};
	double V = 0;
	EXPECT_NEAR(Recorrido("90 W pulsar; 210 W soltar", V), 570.0, 30.0);
	EXPECT_EQ(V, 300.0);
	// LeftShift is never released, yet the run ends at rest, because W is. Both presses belong to
	// frame 90 and keep their written order.
	EXPECT_GT(Recorrido("90 W pulsar; 90 LeftShift pulsar; 210 W soltar", V), 1100.0);
	EXPECT_EQ(V, 650.0);
}

// The report's layout is fixed here by line number: 17 lines, the frame count in the third and the
// verdict in the sixteenth. A field added to the report moves these.
TEST(EjecucionTest, TheFrameMeasureWritesItsReportUnderTheSavedFolder)
{
	const std::string Carpeta = testing::TempDir() + "ejecucion_rendimiento_" + std::to_string(::getpid()) + "/";
	std::filesystem::remove_all(Carpeta);
	struct FLimpieza { std::string Ruta; ~FLimpieza() { std::error_code E; std::filesystem::remove_all(Ruta, E); } } Limpieza{Carpeta};
	FOpciones O;
	O.Guardado = FString(Carpeta);
	O.Fotogramas = 200;
	// A measurement started again drops the first, which writes nothing.
	O.Exec = {"mulvo.Rendimiento 0 1e12 x", "mulvo.Rendimiento 0 0.5 prueba"};
	std::FILE* Nada = std::fopen("/dev/null", "r");
	ASSERT_NE(Nada, nullptr);
	EXPECT_EQ(Ejecutar(O, Nada), 0);
	std::fclose(Nada);
	TArray<FString> Lineas;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lineas, (Carpeta + "Rendimiento/prueba.json").c_str()));
	ASSERT_EQ(Lineas.Num(), 17);
	int Fotogramas = 0;
	ASSERT_EQ(std::sscanf(*Lineas[2], "  \"fotogramas\": %d,", &Fotogramas), 1);
	EXPECT_GE(Fotogramas, 60);
	// Which verdict comes out depends on the machine, so each of the three is accepted.
	EXPECT_TRUE(Lineas[15] == FString("  \"veredicto\": \"fluido\"") || Lineas[15] == FString("  \"veredicto\": \"jugable\"") ||
	            Lineas[15] == FString("  \"veredicto\": \"lento\""))
		<< *Lineas[15];
	EXPECT_FALSE(std::filesystem::exists(Carpeta + "Rendimiento/x.json"));
}
