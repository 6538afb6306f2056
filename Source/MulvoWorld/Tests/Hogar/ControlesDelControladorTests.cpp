// The controls on the controller: the file read at the start of play and written after each change,
// rebinding from the page, the console and the device watcher, and the labels for the device in use.
#include "Consola/MulvoComandos.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/partida_de_prueba.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"
#include "Slate/Aplicacion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mulvo::escena;
namespace fs = std::filesystem;

namespace
{
	std::string RutaDeControles() { return FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames", "controles.txt").Utf8(); }

	void EscribirControles(const std::string& Texto)
	{
		fs::create_directories(fs::path(RutaDeControles()).parent_path());
		std::ofstream(RutaDeControles(), std::ios::binary) << Texto;
	}

	std::string LeerControles()
	{
		std::ifstream In(RutaDeControles(), std::ios::binary);
		std::stringstream S;
		S << In.rdbuf();
		return S.str();
	}

	void Comando(UWorld* W, const char* Nombre, TArray<FString> Args)
	{
		for (const mulvo::consola::FFilaDeComando& F : mulvo::consola::ComandosDelMenu())
			if (FString(F.Nombre).Equals(Nombre, ESearchCase::IgnoreCase)) return F.Manejador(Args, W);
		ADD_FAILURE() << "sin comando " << Nombre;
	}

	int32 FilaDe(const AMulvoPlayerController* PC, std::string_view Id)
	{
		const std::vector<std::string_view> A = acciones_reasignables(PC->TablaDeControles);
		return int32(std::find(A.begin(), A.end(), Id) - A.begin());
	}

	// The Slate application exists before the world, as in the runner: the controller registers its watcher.
	struct FConSlate
	{
		FConSlate() { FSlateApplication::Create(); }
	};
	struct FControles : FConSlate
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
	};
}

TEST(ControlesDelControlador, TheFileIsReadAtStartAndAnOverlongLineCostsOnlyItself)
{
	EscribirControles("\xEF\xBB\xBFmulvo.controles.v1\nzona_muerta=0.9\ntecla.orientar.0=E\ntecla.saltar.1=LeftControl\n");
	{
		FControles F;
		EXPECT_FLOAT_EQ(F.PC->TablaDeControles.ZonaMuerta, 0.4f);
		EXPECT_EQ(F.PC->TablaDeControles.BuscarAccion("orientar")->Teclas[0], "G");
		EXPECT_EQ(F.PC->TablaDeControles.BuscarAccion("saltar")->Teclas[1], "LeftControl");
		// Reading writes nothing; the first change writes the repaired table.
		EXPECT_NE(LeerControles().find("zona_muerta=0.9\n"), std::string::npos);
		F.PC->CambiarOpcionDeControles(7, +1);
		const std::string T = LeerControles();
		// Written with its check, as a save is.
		EXPECT_EQ(T, "\xEF\xBB\xBF" + con_comprobacion(texto_de_controles(F.PC->TablaDeControles)));
		EXPECT_EQ(SinComprobacion(T).rfind("\xEF\xBB\xBFmulvo.controles.v1\nzona_muerta=0.40\n", 0), 0u);
		EXPECT_EQ(T.find("orientar"), std::string::npos);
		EXPECT_NE(T.find("cabeceo=0\n"), std::string::npos);
		F.PC->CambiarOpcionDeControles(12, +1); // no such option: nothing changes
		EXPECT_EQ(LeerControles(), T);
	}
	EscribirControles("zona_muerta=0.3\n" + std::string(300 * 1024, '#'));
	FControles G;
	EXPECT_FLOAT_EQ(G.PC->TablaDeControles.ZonaMuerta, 0.3f);
	EXPECT_TRUE(fs::exists(RutaDeControles() + ".rechazada"));
}

// A hint writes the controls on a worker; the next write and the next read of the file wait for it,
// so the file ends as the last change left it.
TEST(ControlesDelControlador, AHintsControlsWriteLandsBeforeTheNextWriteOrRead)
{
	FControles F;
	F.PC->TablaDeControles.Pistas = true;
	F.PC->TablaDeControles.PistasVistas.clear();
	F.PC->MostrarPista(0);
	F.PC->CambiarOpcionDeControles(7, +1);
	const std::string T = LeerControles();
	EXPECT_EQ(T, "\xEF\xBB\xBF" + con_comprobacion(texto_de_controles(F.PC->TablaDeControles)));
	EXPECT_NE(T.find("pistas_vistas=" + F.PC->TablaDeControles.PistasVistas + "\n"), std::string::npos) << T;
	F.PC->MostrarPista(2);
	const std::string Vistas = F.PC->TablaDeControles.PistasVistas;
	F.PC->TablaDeControles.PistasVistas.clear();
	F.PC->CargarControles();
	EXPECT_EQ(F.PC->TablaDeControles.PistasVistas, Vistas);
	EXPECT_NE(LeerControles().find("pistas_vistas=" + Vistas + "\n"), std::string::npos);
}

// The file carries a check: cut at a line's end (its last rebinding lost) it is told, read as far as it goes
// and kept aside; a file without check lines, written by hand, is read as it is.
TEST(ControlesDelControlador, AControlsFileCutAtALineEndIsTold)
{
	std::string Entero;
	{
		FControles F;
		F.PC->Reasignar("saltar", 1, "LeftControl", false);
		Entero = LeerControles();
	}
	ASSERT_NE(Entero.find("\ncomprobacion="), std::string::npos);
	const size_t Ultima = Entero.rfind('\n', Entero.size() - 2);
	const std::string Cortado = Entero.substr(0, Ultima + 1);
	EscribirControles(Cortado);
	{
		FControles F;
		bool bTold = false;
		for (const auto& A : F.PC->Avisos.Historial) bTold = bTold || A.Texto.rfind("Los controles estaban cortados o cambiados", 0) == 0;
		bTold = bTold || F.PC->AvisoActual.Utf8().rfind("Los controles estaban cortados o cambiados", 0) == 0;
		for (const auto& A : F.PC->Avisos.EnEspera) bTold = bTold || A.Texto.rfind("Los controles estaban cortados o cambiados", 0) == 0;
		for (const auto& A : F.PC->Avisos.EnPantalla) bTold = bTold || A.Texto.rfind("Los controles estaban cortados o cambiados", 0) == 0;
		EXPECT_TRUE(bTold);
		EXPECT_TRUE(fs::exists(RutaDeControles() + ".rechazada"));
		EXPECT_EQ(LeerControles(), Cortado);
	}
	fs::remove(RutaDeControles() + ".rechazada");
	EscribirControles(SinComprobacion(Entero));
	{
		FControles F;
		EXPECT_EQ(F.PC->TablaDeControles.BuscarAccion("saltar")->Teclas[1], "LeftControl");
		EXPECT_FALSE(fs::exists(RutaDeControles() + ".rechazada"));
	}
}

TEST(ControlesDelControlador, RebindingMessagesAndTheSwap)
{
	FControles F;
	AMulvoPlayerController* PC = F.PC;
	struct Caso
	{
		const char* Accion;
		int32 Ranura;
		const char* Tecla;
		const char* Mensaje;
	};
	for (const Caso& C : {Caso{"saltar", 0, "Gamepad_FaceButton_Top", "Esa columna es del teclado: pulsa una tecla"},
	                      Caso{"usar", 2, "C", "Esa columna es del mando: pulsa un botón"},
	                      Caso{"saltar", 1, "LeftControl", "Saltar: Ctrl (en otra situación, Ctrl es Gases: abrir y cerrar)"}})
	{
		PC->Reasignar(C.Accion, C.Ranura, C.Tecla, false);
		EXPECT_EQ(PC->MensajeDeControlesVigente(), FString(C.Mensaje)) << C.Accion << " " << C.Tecla;
		EXPECT_FALSE(PC->EsperandoTecla());
	}
	EXPECT_EQ(PC->TablaDeControles.BuscarAccion("saltar")->Teclas[0], "SpaceBar");

	// E for guia offers the swap; confirmed, guia takes E and usar G, and the file follows.
	PC->AbrirMenu();
	PC->NivelDelMenu = EMulvoMenuNivel::Controles;
	PC->Boton(FString::Printf("ctecla_%d", FilaDe(PC, "guia") * 3));
	ASSERT_TRUE(PC->EsperandoTecla());
	EXPECT_TRUE(FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(FKey("E"))));
	EXPECT_EQ(PC->MensajeDeControlesVigente(), FString("E ya es Usar: hablar, abrir, coger, subir al coche. Confirmar: intercambiarlas \xC2\xB7 Esc: dejarlo"));
	EXPECT_EQ(PC->CambioOtra, FString("usar"));
	PC->Boton("intercambiar");
	EXPECT_EQ(PC->MensajeDeControlesVigente(), FString("Intercambiadas: Guía y Usar: hablar, abrir, coger, subir al coche"));
	EXPECT_EQ(PC->TablaDeControles.BuscarAccion("guia")->Teclas[0], "E");
	EXPECT_EQ(PC->TablaDeControles.BuscarAccion("usar")->Teclas[0], "G");
	EXPECT_NE(LeerControles().find("tecla.usar.0=G\n"), std::string::npos);
	EXPECT_NE(LeerControles().find("tecla.guia.0=E\n"), std::string::npos);

	// The factory controls put everything back.
	PC->Boton("comision");
	EXPECT_EQ(PC->TablaDeControles.BuscarAccion("guia")->Teclas[0], "G");
	EXPECT_EQ(PC->MensajeDeControlesVigente(), FString("Controles de fábrica"));
}

TEST(ControlesDelControlador, WaitingForAKey)
{
	FControles F;
	AMulvoPlayerController* PC = F.PC;
	FSlateApplication& App = FSlateApplication::Get();
	PC->EmpezarReasignacion(FilaDe(PC, "usar"), 0);
	// The mouse neither answers nor cancels; a repeat is not a press.
	EXPECT_FALSE(App.ProcessKeyDownEvent(FKeyEvent(FKey("LeftMouseButton"))));
	EXPECT_FALSE(App.ProcessKeyDownEvent(FKeyEvent(FKey("V"), true)));
	EXPECT_TRUE(PC->EsperandoTecla());
	EXPECT_TRUE(App.ProcessKeyDownEvent(FKeyEvent(EKeys::Escape)));
	EXPECT_FALSE(PC->EsperandoTecla());
	EXPECT_EQ(PC->MensajeDeControlesVigente(), FString("Sin cambios"));
	EXPECT_FALSE(fs::exists(RutaDeControles()));
	// Bad cells and actions off the list start nothing and say nothing.
	PC->EmpezarReasignacion(-1, 0);
	PC->EmpezarReasignacion(0, 3);
	EXPECT_FALSE(PC->EsperandoTecla());
	PC->MensajeDelMenu.Reset();
	Comando(F.M.Mundo, "mulvo.Reasignar", {"gas", "0", "V"});
	Comando(F.M.Mundo, "mulvo.Reasignar", {"usar", "0"});
	EXPECT_TRUE(PC->MensajeDelMenu.IsEmpty());
	Comando(F.M.Mundo, "mulvo.Reasignar", {"usar", "0", "V"});
	EXPECT_EQ(PC->TablaDeControles.BuscarAccion("usar")->Teclas[0], "V");
}

TEST(ControlesDelControlador, TheDeviceInUseNamesTheKeys)
{
	FControles F;
	AMulvoPlayerController* PC = F.PC;
	FSlateApplication& App = FSlateApplication::Get();
	EXPECT_EQ(PC->TeclaDeAccion("usar"), FString("E"));
	EXPECT_EQ(PC->TextoParaElMando("E  abrir"), FString("E  abrir"));
	App.ProcessKeyDownEvent(FKeyEvent(FKey("Gamepad_FaceButton_Bottom")));
	EXPECT_TRUE(PC->UltimaEntradaConMando);
	EXPECT_EQ(PC->TeclaDeAccion("usar"), FString("X"));
	EXPECT_EQ(PC->TextoParaElMando("E  abrir"), FString("[X]  abrir"));
	PC->CambiarOpcionDeControles(5, -1); // iconos 0 -> 2: PlayStation
	EXPECT_EQ(PC->TeclaDeAccion("usar"), FString("Cuadrado"));
	App.ProcessMouseMoveEvent(FPointerEvent(FVector2D(2, 2)));
	EXPECT_TRUE(PC->UltimaEntradaConMando);
	App.ProcessMouseMoveEvent(FPointerEvent(FVector2D(3, 1)));
	EXPECT_FALSE(PC->UltimaEntradaConMando);
	App.ProcessAnalogInputEvent(FAnalogInputEvent(FKey("Gamepad_LeftX"), -0.5f));
	EXPECT_TRUE(PC->UltimaEntradaConMando);
	PC->DispositivoForzado = 0;
	EXPECT_EQ(PC->TeclaDeAccion("usar"), FString("E"));
	EXPECT_EQ(PC->TeclaDeAccion("nada"), FString());
}

TEST(ControlesDelControlador, TheControlsPageFromTheKeys)
{
	FControles F;
	AMulvoPlayerController* PC = F.PC;
	PC->AbrirMenu();
	PC->NivelDelMenu = EMulvoMenuNivel::Controles;
	const int32 Filas = PC->FilasDeControles(), Acciones = Filas - 12;
	// Up from the first row wraps to the last option row (option 11); left and right step that option.
	PC->NavegarMenu(0);
	EXPECT_EQ(PC->FilaDeControles, Filas - 1);
	PC->NavegarMenu(1);
	EXPECT_FALSE(PC->TablaDeControles.Pistas);
	PC->ConfirmarEnMenu();
	EXPECT_TRUE(PC->TablaDeControles.Pistas);
	// On an action row the sides move the column, with wrap-around; accept waits for that cell's key.
	PC->NavegarMenu(2);
	EXPECT_EQ(PC->FilaDeControles, 0);
	PC->NavegarMenu(3);
	EXPECT_EQ(PC->ColumnaDeControles, 2);
	PC->ConfirmarEnMenu();
	ASSERT_TRUE(PC->EsperandoTecla());
	EXPECT_EQ(PC->RanuraReasignada, 2);
	PC->NavegarMenu(2); // nothing moves while a key is awaited
	EXPECT_EQ(PC->FilaDeControles, 0);
	PC->PulsarEscape();
	EXPECT_FALSE(PC->EsperandoTecla());
	EXPECT_EQ(PC->NivelDelMenu, EMulvoMenuNivel::Controles);
	EXPECT_EQ(PC->MensajeDeControlesVigente(), FString("Sin cambios"));
	PC->Boton(FString::Printf("cmenos_%d", 5));
	EXPECT_EQ(PC->TablaDeControles.Iconos, 2);
	EXPECT_NE(LeerControles().find("iconos=2\n"), std::string::npos);
	EXPECT_GT(Acciones, 0);
}
