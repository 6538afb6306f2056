// The settings: reading the file line by line (bad lines ignored, values brought into range),
// one step of each setting, the file written back, and the controller handing the four engine
// settings to the engine and keeping the file.
#include "Framework/Canvas.h"
#include "Framework/GameUserSettings.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/ajustes_del_juego.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/partida_de_prueba.h"
#include "Platform/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace mulvo::escena;
namespace fs = std::filesystem;

namespace
{
	std::string RutaDeAjustes() { return FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames", "ajustes.txt").Utf8(); }
	void EscribirAjustes(const std::string& Texto)
	{
		fs::create_directories(fs::path(RutaDeAjustes()).parent_path());
		std::ofstream(RutaDeAjustes(), std::ios::binary) << Texto;
	}
	UGameUserSettings& Motor() { return *GEngine->GetGameUserSettings(); }
}

TEST(Ajustes, EachFileLineIsReadAndBroughtIntoRange)
{
	struct Caso { const char* Linea; float Sensibilidad; int32_t CampoDeVision, Calidad, InvertirY, Vsync, Minimapa; };
	const Caso Casos[] = {
		{"sensibilidad=5", 3.0f, 90, 3, 0, 1, 1},
		{"sensibilidad=0.1", 0.25f, 90, 3, 0, 1, 1},
		{"sensibilidad=nan", 0.25f, 90, 3, 0, 1, 1},
		{"sensibilidad=x", 1.0f, 90, 3, 0, 1, 1},
		{"campo_de_vision=200", 1.0f, 110, 3, 0, 1, 1},
		{"campo_de_vision=x", 1.0f, 90, 3, 0, 1, 1},
		{"campo_de_vision=99999999999999", 1.0f, 90, 3, 0, 1, 1},
		{"calidad=-1", 1.0f, 90, 0, 0, 1, 1},
		{"vsync=x", 1.0f, 90, 3, 0, 1, 1},
		{"vsync=0", 1.0f, 90, 3, 0, 0, 1},
		{"invertir_y=x", 1.0f, 90, 3, 0, 1, 1},
		{"invertir_y=7", 1.0f, 90, 3, 1, 1, 1},
		{"minimapa=", 1.0f, 90, 3, 0, 1, 1},
		{"Vsync=0", 1.0f, 90, 3, 0, 1, 1},  // keys are exact
		{"brillo=3", 1.0f, 90, 3, 0, 1, 1},  // not one of the twelve
		{"calidad 1", 1.0f, 90, 3, 0, 1, 1}, // no "="
	};
	for (const Caso& C : Casos)
	{
		const AjustesDelJuego A = leer_texto_de_ajustes(std::string("cualquier cosa\r\n") + C.Linea + "\r\n");
		EXPECT_FLOAT_EQ(A.Sensibilidad, C.Sensibilidad) << C.Linea;
		EXPECT_EQ(A.CampoDeVision, C.CampoDeVision) << C.Linea;
		EXPECT_EQ(A.Calidad, C.Calidad) << C.Linea;
		EXPECT_EQ(A.InvertirY, C.InvertirY) << C.Linea;
		EXPECT_EQ(A.Vsync, C.Vsync) << C.Linea;
		EXPECT_EQ(A.Minimapa, C.Minimapa) << C.Linea;
	}
	// A key given twice takes the last value; a byte-order mark does not hide the first key.
	EXPECT_EQ(leer_texto_de_ajustes("\xEF\xBB\xBF" "calidad=1\ncalidad=2\n").Calidad, 2);
}

TEST(Ajustes, OneStepOfEachSetting)
{
	struct Caso { int32_t Indice, Paso; AjustesDelJuego Antes; int32_t Campo; int32_t Despues; };
	auto Con = [](auto Cambiar) { AjustesDelJuego A; Cambiar(A); return A; };
	const Caso Casos[] = {
		{6, +1, Con([](AjustesDelJuego& A) { A.LimiteDeFotogramas = 4; }), 6, 0},
		{6, -1, Con([](AjustesDelJuego& A) { A.LimiteDeFotogramas = 0; }), 6, 4},
		{4, -1, Con([](AjustesDelJuego& A) { A.ModoDePantalla = 0; }), 4, 2},
		{3, +1, Con([](AjustesDelJuego& A) { A.Calidad = 4; }), 3, 4},
		{3, -1, Con([](AjustesDelJuego& A) { A.Calidad = 0; }), 3, 0},
		{2, +1, Con([](AjustesDelJuego& A) { A.CampoDeVision = 110; }), 2, 110},
		{5, -1, AjustesDelJuego(), 5, 0}, // a boolean toggles whatever the sign
		{10, +1, Con([](AjustesDelJuego& A) { A.RitmoDelDia = 1; }), 10, 0},
		{12, +1, AjustesDelJuego(), 12, 0},
	};
	for (const Caso& C : Casos)
	{
		const AjustesDelJuego A = paso_de_ajuste(C.Antes, C.Indice, C.Paso);
		const int32_t Valores[] = {0, A.InvertirY, A.CampoDeVision, A.Calidad, A.ModoDePantalla, A.Vsync, A.LimiteDeFotogramas,
		                           A.Minimapa, A.Interfaz, A.TamanoAvisos, A.RitmoDelDia, A.CambioManual, 0};
		EXPECT_EQ(Valores[C.Campo], C.Despues) << C.Indice << " " << C.Paso;
	}
	AjustesDelJuego S;
	S.Sensibilidad = 3.0f;
	EXPECT_FLOAT_EQ(paso_de_ajuste(S, 0, +1).Sensibilidad, 3.0f);
	S.Sensibilidad = 0.25f;
	EXPECT_FLOAT_EQ(paso_de_ajuste(S, 0, -1).Sensibilidad, 0.25f);
	S.Sensibilidad = 1.0f;
	EXPECT_NE(texto_de_ajustes(paso_de_ajuste(S, 0, +1)).find("\nsensibilidad=1.15\n"), std::string::npos);
}

TEST(Ajustes, TheFileTextTheFrameLimitsAndTheWindowSize)
{
	EXPECT_EQ(texto_de_ajustes(AjustesDelJuego()),
	          "mulvo.ajustes.v1\nsensibilidad=1.00\ninvertir_y=0\ncampo_de_vision=90\ncalidad=3\npantalla=1\nvsync=1\nlimite_fps=0\nminimapa=1\n"
	          "interfaz=0\ntamano_avisos=0\nritmo=0\ncambio_manual=0\n");
	for (auto [Limite, Indice] : {std::pair{30.f, 1}, {60.f, 2}, {120.f, 3}, {144.f, 4}, {75.f, 0}, {0.f, 0}})
		EXPECT_EQ(indice_de_limite(Limite), Indice) << Limite;
	int32_t W = 0, H = 0;
	resolucion_de_pantalla(2, 2560, 1440, W, H);
	EXPECT_EQ(W * 10000 + H, 1920 * 10000 + 1080);
	resolucion_de_pantalla(1, 2560, 1440, W, H);
	EXPECT_EQ(W * 10000 + H, 2560 * 10000 + 1440);
}

TEST(AjustesDelControlador, TheFileIsReadAtStartAndTheEngineKeepsItsOwnFour)
{
	Motor().Restablecer();
	Motor().SetFrameRateLimit(75.f);
	Motor().SetOverallScalabilityLevel(-1);
	Motor().SaveSettings(); // the engine has stored its own
	EscribirAjustes("mulvo.ajustes.v1\nsensibilidad=5\ncampo_de_vision=200\ncalidad=1\nlimite_fps=3\nbrillo=3\n");
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	EXPECT_FLOAT_EQ(PC->Ajustes.Sensibilidad, 3.0f);
	EXPECT_EQ(PC->Ajustes.CampoDeVision, 110);
	EXPECT_EQ(PC->Ajustes.Calidad, 3);            // the engine reports mixed levels
	EXPECT_EQ(PC->Ajustes.LimiteDeFotogramas, 0); // 75 is none of the table's
	// Nothing was written by reading it.
	EXPECT_EQ(LeerFichero(RutaDeAjustes()).find("brillo=3") != std::string::npos, true);
	Motor().Restablecer();
}

TEST(AjustesDelControlador, ChangesReachTheEngineAndTheFile)
{
	Motor().Restablecer();
	Motor().FijarResolucionDelEscritorio(FIntPoint(2560, 1440));
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->CambiarAjuste(4, +1); // borderless -> window
	EXPECT_EQ(Motor().GetLastConfirmedFullscreenMode(), EWindowMode::Windowed);
	EXPECT_EQ(Motor().GetLastConfirmedScreenResolution(), FIntPoint(1920, 1080));
	PC->CambiarAjuste(6, -1); // no limit -> 144
	EXPECT_EQ(Motor().LimiteAplicado(), 144.f);
	PC->CambiarAjuste(3, -1);
	EXPECT_EQ(Motor().GetOverallScalabilityLevel(), 2);
	const int32 Guardados = Motor().Guardados;
	PC->CambiarAjuste(7, +1); // the minimap is not the engine's
	EXPECT_EQ(Motor().Guardados, Guardados);
	std::string F = LeerFichero(RutaDeAjustes());
	EXPECT_EQ(F.substr(0, 3), "\xEF\xBB\xBF");
	EXPECT_TRUE(TieneLinea(F, "pantalla=2"));
	EXPECT_TRUE(TieneLinea(F, "minimapa=0"));
	// The reset keeps the window as it is, hands the rest back to the engine and writes the file.
	PC->RestablecerAjustes();
	EXPECT_EQ(PC->Ajustes.ModoDePantalla, 2);
	EXPECT_EQ(PC->Ajustes.Minimapa, 1);
	EXPECT_EQ(Motor().LimiteAplicado(), 0.f);
	EXPECT_EQ(Motor().GetOverallScalabilityLevel(), 3);
	EXPECT_EQ(PC->MensajeDelMenu, "Ajustes restablecidos");
	F = LeerFichero(RutaDeAjustes());
	EXPECT_TRUE(TieneLinea(F, "pantalla=2"));
	EXPECT_TRUE(TieneLinea(F, "minimapa=1"));
	// The sensitivity keys step it and write it; the pace reaches the game mode's clock.
	PC->CambiarSensibilidad(-3.f);
	EXPECT_TRUE(TieneLinea(LeerFichero(RutaDeAjustes()), "sensibilidad=0.85"));
	PC->CambiarAjuste(10, +1);
	EXPECT_EQ(M.Modo->VelocidadDelDia(), 1.0);
	Motor().Restablecer();
}

TEST(AjustesDelControlador, AnOpenWindowKeepsItsModeAndOnlyTheScreenModeChangesIt)
{
	// A window of 1280 x 720 opened on a 1280 x 800 desktop, and a file that asks for a borderless screen.
	Motor().Restablecer();
	Motor().FijarResolucionDelEscritorio(FIntPoint(1280, 800));
	Motor().FijarPantallaAbierta(EWindowMode::Windowed, FIntPoint(1280, 720));
	EscribirAjustes("mulvo.ajustes.v1\ncalidad=1\npantalla=1\nlimite_fps=3\n");
	const uint32 Pantalla0 = Motor().VersionDeLaPantalla();
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	// The file's quality and limit are applied; the window stays as it was opened, and the page says so.
	EXPECT_EQ(Motor().GetOverallScalabilityLevel(), 1);
	EXPECT_EQ(Motor().LimiteAplicado(), 120.f);
	EXPECT_EQ(Motor().VersionDeLaPantalla(), Pantalla0);
	EXPECT_EQ(Motor().GetLastConfirmedScreenResolution(), FIntPoint(1280, 720));
	EXPECT_EQ(PC->Ajustes.ModoDePantalla, 2);
	// Quality, vertical sync and the limit, stepped either way, never touch the screen.
	for (const int32 Indice : {3, 5, 6})
		for (const int32 Paso : {-1, +1})
		{
			const uint32 Resto = Motor().VersionDelResto();
			PC->CambiarAjuste(Indice, Paso);
			EXPECT_GT(Motor().VersionDelResto(), Resto) << Indice;
			EXPECT_EQ(Motor().VersionDeLaPantalla(), Pantalla0) << Indice;
		}
	EXPECT_EQ(Motor().GetLastConfirmedFullscreenMode(), EWindowMode::Windowed);
	// The screen mode does: one step on from a window is full screen, at the desktop's size.
	PC->CambiarAjuste(4, +1);
	EXPECT_EQ(Motor().VersionDeLaPantalla(), Pantalla0 + 1);
	EXPECT_EQ(Motor().GetLastConfirmedFullscreenMode(), EWindowMode::Fullscreen);
	EXPECT_EQ(Motor().GetLastConfirmedScreenResolution(), FIntPoint(1280, 800));
	Motor().Restablecer();
}

TEST(AjustesDelControlador, AFailedWriteIsLoggedAndTheSettingsStayChanged)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	// The file's place is taken by a folder: it cannot be written.
	fs::create_directories(RutaDeAjustes() + "/x");
	TArray<FString> Log;
	const int32 Id = FLog::AnadirObservador([&Log](const FString& L) { Log.Add(L); });
	PC->CambiarAjuste(2, +1);
	FLog::QuitarObservador(Id);
	EXPECT_EQ(PC->Ajustes.CampoDeVision, 95);
	bool bAnotado = false;
	for (const FString& L : Log) bAnotado |= L.Utf8().find("No se pudieron guardar los ajustes en " + RutaDeAjustes()) != std::string::npos;
	EXPECT_TRUE(bAnotado);
}
