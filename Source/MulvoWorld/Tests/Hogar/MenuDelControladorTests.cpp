// The pause menu on the controller: its pages, the questions and their answers, the buttons, the
// keys routed by priority, the console commands that press them, and the input layers.
#include "Consola/MulvoComandos.h"
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/partidas_guardadas.h"
#include "Platform/Paths.h"
#include "Platform/Ticker.h"
#include "Platform/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace mulvo::escena;
namespace fs = std::filesystem;

namespace
{
	using EMenu = EMulvoMenuNivel;

	void Comando(UWorld* W, const char* Nombre, TArray<FString> Args = {})
	{
		for (const mulvo::consola::FFilaDeComando& F : mulvo::consola::ComandosDelMenu())
			if (FString(F.Nombre).Equals(Nombre, ESearchCase::IgnoreCase)) return F.Manejador(Args, W);
		ADD_FAILURE() << "sin comando " << Nombre;
	}

	void EscribirCabecera(const std::string& Fichero, int64_t Guardada)
	{
		fs::create_directories(carpeta_de_partidas().Utf8());
		std::ofstream(RutaDePartida(FString(Fichero)).Utf8(), std::ios::binary) << "mulvo.save.v2\nnombre=" << Fichero << "\nguardada=" << Guardada << "\n";
	}

	// A game running with the menu closed, as after a new game.
	struct FMenu
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		void Abrir() { PC->AbrirMenu(); }
		// The thumbnail is not served in a test world: the capture ends at once.
		void SinEsperarLaMiniatura()
		{
			if (PC->CapturaPendiente) PC->TerminarCaptura();
		}
	};
}

TEST(MenuDelControlador, TimeTexts)
{
	for (auto [S, T] : {std::pair<int64_t, const char*>{59, "menos de 1 min"}, {60, "1 min"}, {3599, "59 min"}, {3600, "1 h 0 min"}, {-5, "menos de 1 min"}})
		EXPECT_EQ(texto_de_duracion(S), T) << S;
}

TEST(MenuDelControlador, PagesAndChoices)
{
	FMenu F;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	ASSERT_FALSE(PC->MenuAbierto);
	// mulvo.Menu keeps its page in 0-6: with the menu closed it opens on that page.
	Comando(F.M.Mundo, "mulvo.Menu", {"9"});
	F.SinEsperarLaMiniatura();
	EXPECT_TRUE(PC->MenuAbierto);
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Controles);
	Comando(F.M.Mundo, "mulvo.Menu", {"-2"});
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Principal);
	// Button ids ignore case; a numbered name needs its number.
	PC->SegundosDesdeGuardado = 0;
	PC->Boton("menu");
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Principal);
	PC->Boton("MENU_2");
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Modo);
	PC->PulsarNumero(6);
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Modo);
	EXPECT_EQ(PC->PeticionDeNombre, 0);
	PC->PulsarNumero(4);
	EXPECT_EQ(PC->NivelDelMenu, EMenu::FamiliaPropia);
	PC->FamiliaElegida = 3;
	for (int32 I = 0; I < 3; ++I) PC->Boton("mas");
	EXPECT_EQ(PC->FamiliaElegida, 4);
	PC->Boton("empezar");
	EXPECT_EQ(PC->PeticionDeNombre, 1);
	EXPECT_EQ(PC->TituloDeGuardar(), "¿Como se llama tu mundo nuevo?");
	// Escape goes back one step at a time: the name box, then FamiliaPropia -> Modo -> Principal.
	PC->PulsarEscape();
	EXPECT_EQ(PC->PeticionDeNombre, 0);
	PC->PulsarEscape();
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Modo);
	PC->PulsarEscape();
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Principal);
	// The settings page: accept steps the row, row 12 leads to the controls; Escape comes back.
	PC->ElegirEnMenu(5);
	PC->FilaDeAjustes = 7;
	PC->ConfirmarEnMenu();
	EXPECT_EQ(PC->Ajustes.Minimapa, 0);
	PC->NavegarMenu(0);
	PC->NavegarMenu(0);
	PC->NavegarMenu(2);
	EXPECT_EQ(PC->FilaDeAjustes, 6);
	PC->FilaDeAjustes = 12;
	PC->ConfirmarEnMenu();
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Controles);
	PC->PulsarEscape();
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Ajustes);
}

TEST(MenuDelControlador, TheSavedGamesPages)
{
	FMenu F;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	for (int32 I = 0; I < 7; ++I) EscribirCabecera("p" + std::to_string(I), 1000 - I);
	F.Abrir();
	PC->ElegirEnMenu(4);
	EXPECT_EQ(PC->PartidaElegida, 0);
	EXPECT_EQ(PC->PasarPaginaDePartidas(+5), 1);
	PC->Boton("partida_3");
	EXPECT_EQ(PC->PartidaElegida, 0);
	PC->Boton("partida_2");
	EXPECT_EQ(PC->PartidaElegida, 6);
	EXPECT_EQ(PC->PasarPaginaDePartidas(-9), 0);
	// Delete asks first; the question takes only its answers, and "no" leaves the file.
	PC->Boton("borrar");
	EXPECT_EQ(PC->ConfirmacionPendiente, 4);
	EXPECT_EQ(PC->TextoDeConfirmacion().Pregunta, "¿Borrar «p6»?");
	PC->Boton("pagsig");
	EXPECT_EQ(PC->PaginaDePartidas, 0);
	PC->Boton("no");
	EXPECT_EQ(PC->ConfirmacionPendiente, 0);
	EXPECT_TRUE(fs::exists(RutaDePartida("p6").Utf8()));
	PC->Boton("borrar");
	PC->Boton("si");
	EXPECT_FALSE(fs::exists(RutaDePartida("p6").Utf8()));
	EXPECT_EQ(PC->MensajeDelMenu, "Partida borrada: «p6»");
}

TEST(MenuDelControlador, QuestionsBeforeAnythingIsLost)
{
	FMenu F;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	F.Abrir();
	PC->NombreDelMundo = "Mi mundo";
	PC->GuardadaAlguna = true;
	PC->SegundosDesdeGuardado = 9;
	PC->ElegirEnMenu(2);
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Modo);
	EXPECT_EQ(PC->ConfirmacionPendiente, 0);
	PC->NivelDelMenu = EMenu::Principal;
	PC->SegundosDesdeGuardado = 10;
	PC->ElegirEnMenu(2);
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Principal);
	ASSERT_EQ(PC->ConfirmacionPendiente, 2);
	const AMulvoPlayerController::TextoDeDialogo T = PC->TextoDeConfirmacion();
	EXPECT_EQ(T.Explicacion, "«Mi mundo» tiene cambios sin guardar (ultimo guardado hace 10 s). Si empiezas otra, se perderan.");
	EXPECT_EQ(T.BotonOtra, "Guardar antes");
	// Accept within 0.4 s of the question does nothing; after that it answers yes.
	PC->HoraDeConfirmacion = FPlatformTime::Seconds();
	PC->ConfirmarEnMenu();
	EXPECT_EQ(PC->ConfirmacionPendiente, 2);
	PC->HoraDeConfirmacion = FPlatformTime::Seconds() - 0.5;
	PC->ConfirmarEnMenu();
	EXPECT_EQ(PC->ConfirmacionPendiente, 0);
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Modo);
	// "Guardar antes" opens the save page.
	PC->NivelDelMenu = EMenu::Principal;
	PC->ElegirEnMenu(2);
	PC->ResponderConfirmacion("otra");
	EXPECT_EQ(PC->NivelDelMenu, EMenu::Guardar);
	// Question 1 has no third button: "otra" only closes it.
	PC->GuardarComoNueva("Casa");
	PC->GuardarComoNueva("Casa");
	ASSERT_EQ(PC->ConfirmacionPendiente, 1);
	EXPECT_EQ(PC->TextoDeConfirmacion().BotonOtra, "");
	PC->Boton("otra");
	EXPECT_EQ(PC->ConfirmacionPendiente, 0);
	// Back on the save page with the slot selected, accept asks to save over it.
	PC->ElegirEnMenu(3);
	EXPECT_EQ(PC->Partidas[size_t(PC->PartidaElegida)].Fichero, "casa");
	PC->ConfirmarEnMenu();
	EXPECT_EQ(PC->ConfirmacionPendiente, 1);
}

TEST(MenuDelControlador, EscapeAndTheMapSheet)
{
	FMenu F;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	// Without a game, Escape on the main page leaves the menu open.
	auto Curso = F.M.Modo->CursoDeLaPartida;
	F.M.Modo->CursoDeLaPartida.reset();
	F.Abrir();
	PC->PulsarEscape();
	EXPECT_TRUE(PC->MenuAbierto);
	F.M.Modo->CursoDeLaPartida = Curso;
	// The map opened from the menu: Escape closes it, autosaves and brings the menu back.
	PC->Boton("menu_7");
	EXPECT_FALSE(PC->MenuAbierto);
	EXPECT_TRUE(PC->CartaAbierta);
	EXPECT_TRUE(PC->CartaDesdeElMenu);
	const int32 Guardados = PC->GuardadosLocales;
	PC->PulsarEscape();
	F.SinEsperarLaMiniatura();
	EXPECT_FALSE(PC->CartaAbierta);
	EXPECT_TRUE(PC->MenuAbierto);
	EXPECT_GT(PC->GuardadosLocales, Guardados);
	// Opened with its own key it only closes.
	PC->PulsarEscape();
	EXPECT_FALSE(PC->MenuAbierto);
	PC->AlternarCarta();
	PC->PulsarEscape();
	EXPECT_FALSE(PC->CartaAbierta);
	EXPECT_FALSE(PC->MenuAbierto);
	// The zoom stays in 0-9 and a list's scroll within its lines.
	for (int32 P : {-100, 3, 100, 2}) PC->RuedaDelRaton(P);
	EXPECT_EQ(PC->ZoomDeLaCarta, 9);
	PC->RuedaDelRaton(-100);
	EXPECT_EQ(PC->ZoomDeLaCarta, 0);
	PC->AbrirListaDesplazable(1);
	PC->LineasDeLaLista = 7;
	PC->RuedaDelRaton(1);
	EXPECT_EQ(PC->DesplazamientoDeLista, 3);
	PC->RuedaDelRaton(5);
	EXPECT_EQ(PC->DesplazamientoDeLista, 6);
	PC->RuedaDelRaton(-9);
	EXPECT_EQ(PC->DesplazamientoDeLista, 0);
	EXPECT_EQ(PC->ZoomDeLaCarta, 0);
}

TEST(MenuDelControlador, DigitsAndTheQuickActions)
{
	FMenu F;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	PC->PulsarNumero(3);
	EXPECT_FALSE(PC->GuiaAbierta);
	PC->SiguientePagina();
	EXPECT_TRUE(PC->MenuDeAccionesAbierto);
	PC->PulsarNumero(3);
	EXPECT_TRUE(PC->GuiaAbierta);
	EXPECT_FALSE(PC->MenuDeAccionesAbierto);
	EXPECT_EQ(PC->EntradaDelMenuDeAcciones, 3);
	// The help toggle closes only itself; the HUD indicator does nothing with the menu open.
	PC->Ayuda();
	EXPECT_FALSE(PC->GuiaAbierta);
	PC->Ayuda();
	EXPECT_FALSE(PC->AyudaAbierta);
	// Driving, the digits go to the gears.
	PC->Conduciendo = true;
	PC->Mecanica = std::make_unique<mulvo::escena::MecanicaDelCoche>(*mulvo::escena::vehiculo_de_catalogo(4), 40000, -1.0, 0.0);
	PC->Mandos.CambioManual = true;
	PC->Entradas.Embrague = 1.0;
	PC->PulsarNumero(2);
	EXPECT_EQ(PC->Entradas.MarchaMetida, 2);
	PC->Conduciendo = false;
	PC->Mecanica.reset();
	F.Abrir();
	PC->AlternarIndicadorDelHud();
	EXPECT_FALSE(PC->VerTodoElHud);
}

TEST(MenuDelControlador, CommandsThatPressAndPlace)
{
	FMenu F;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	UWorld* W = F.M.Mundo;
	Comando(W, "mulvo.Carta");
	EXPECT_TRUE(PC->CartaAbierta);
	EXPECT_EQ(PC->ZoomDeLaCarta, 4);
	const double X = PC->CentroDeLaCarta[0];
	Comando(W, "mulvo.Carta", {"20", "1.5", "-2"});
	EXPECT_EQ(PC->ZoomDeLaCarta, 9);
	EXPECT_EQ(PC->CentroDeLaCarta[0], X + 1.5e6);
	Comando(W, "mulvo.Tecla", {"ESC"});
	EXPECT_FALSE(PC->CartaAbierta);
	for (const char* G : {"-1", "9"})
	{
		PC->PoseFijada.bActiva = true;
		Comando(W, "mulvo.Pose", {G});
		EXPECT_FALSE(PC->PoseFijada.bActiva) << G;
	}
	Comando(W, "mulvo.Pose", {"2", "0.5", "9"});
	EXPECT_TRUE(PC->PoseFijada.bActiva);
	EXPECT_EQ(PC->PoseFijada.Cosa, 5);
	const FVector Antes = F.M.Peon()->GetActorLocation();
	Comando(W, "mulvo.Vista", {"0"});
	EXPECT_EQ(F.M.Peon()->GetActorLocation(), Antes);
	PC->DispositivoForzado = 1;
	Comando(W, "mulvo.Mando");
	EXPECT_EQ(PC->DispositivoForzado, -1);
	// A thing outside 1-5 is refused, not clamped: nothing is handed over.
	Comando(W, "mulvo.DarAlVecino", {"9"});
	EXPECT_FALSE(PC->EncargoAlVecino.bPedido);
	Comando(W, "mulvo.DarAlVecino", {"5"});
	EXPECT_TRUE(PC->EncargoAlVecino.bPedido);
	EXPECT_EQ(PC->EncargoAlVecino.Cosa, 5);
	EXPECT_EQ(PC->EncargoAlVecino.Cantidad, 3);
	Comando(W, "mulvo.Ritmo", {"REAL"});
	EXPECT_EQ(PC->Ajustes.RitmoDelDia, 1);
	Comando(W, "mulvo.Ritmo", {"real"});
	EXPECT_EQ(PC->Ajustes.RitmoDelDia, 1);
	// A name request is answered from the console; without one nothing happens.
	Comando(W, "mulvo.Nombre", {"Nada"});
	EXPECT_EQ(PC->NombreDelMundo.Utf8().find("Nada"), std::string::npos);
}

TEST(MenuDelControlador, OpeningTheMapChangesTheInputLayersByTheNextFrame)
{
	FMenu F;
	AMulvoPlayerController* PC = F.PC;
	ASSERT_NE(PC, nullptr);
	AMulvoExplorador* E = PC->GetPawn<AMulvoExplorador>();
	ASSERT_NE(E, nullptr);
	FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
	EXPECT_EQ(E->CapasActivas, 3);
	PC->CartaAbierta = true; // opened by whatever, without telling the walker
	FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
	EXPECT_EQ(E->CapasActivas, 19);
	EXPECT_EQ(PC->BitsDeEntrada, 19);
}

TEST(MenuDelControlador, TheInputTickerGoesWithItsController)
{
	FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
	const int32 Antes = FTSTicker::GetCoreTicker().NumTickers();
	{
		FMenu F;
		EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), Antes + 1);
	}
	FTSTicker::GetCoreTicker().Tick(1.f / 60.f);
	EXPECT_EQ(FTSTicker::GetCoreTicker().NumTickers(), Antes);
}
