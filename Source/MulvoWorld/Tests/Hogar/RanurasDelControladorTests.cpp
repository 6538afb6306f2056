// The named saves on the controller: saving into a slot (and what a failed save leaves),
// save-as, opening, deleting, the list's pages, the question before opening over unsaved
// play, the thumbnail capture, and a running save that could not be set aside.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"
#include "Framework/GameViewportClient.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/partida_de_prueba.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/partidas_guardadas.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Platform/Time.h"
#include "Render/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace mulvo::escena;
namespace fs = std::filesystem;

namespace
{
	std::string Leer(const FString& Ruta) { return LeerFichero(Ruta.Utf8()); }

	// A save the header scan lists: the tag, a name and when it was saved.
	void EscribirCabecera(const std::string& Fichero, const std::string& Nombre, int64_t Guardada)
	{
		fs::create_directories(carpeta_de_partidas().Utf8());
		std::ofstream(RutaDePartida(FString(Fichero)).Utf8(), std::ios::binary)
			<< "mulvo.save.v2\nnombre=" << Nombre << "\nguardada=" << Guardada << "\n";
	}
}

TEST(RanurasDelControlador, AFailedNamedSaveCountsNothingAsSaved)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	// Partidas a plain file: the slot cannot be written, the running game's file can.
	fs::remove_all(carpeta_de_partidas().Utf8());
	std::ofstream(carpeta_de_partidas().Utf8()) << "x";
	PC->SegundosDesdeGuardado = 50;
	EXPECT_FALSE(PC->GuardarEnRanura("Casa"));
	EXPECT_TRUE(PC->RanuraActual.IsEmpty());
	EXPECT_FALSE(PC->GuardadaAlguna);
	EXPECT_EQ(PC->SegundosDesdeGuardado, 50);
	EXPECT_EQ(PC->MensajeDelMenu, "No se pudo guardar «Casa»");
	EXPECT_EQ(PC->TextoDeUltimoGuardado(), "aun no la has guardado");
	const std::string Local = Leer(ruta_de_partida_local());
	EXPECT_TRUE(comprobar_partida(Local).Valida());
	EXPECT_TRUE(TieneLinea(Local, "ranura="));
	EXPECT_TRUE(TieneLinea(Local, "guardada_alguna=0"));
	EXPECT_TRUE(TieneLinea(Local, "desde_guardado_s=50"));
}

TEST(RanurasDelControlador, SaveSaveAsOpenAndDelete)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->Vida.Dinero = 1234;
	// A current thumbnail goes beside the slot.
	fs::create_directories(fs::path(ruta_de_miniatura_actual().Utf8()).parent_path());
	std::ofstream(ruta_de_miniatura_actual().Utf8(), std::ios::binary) << "png";
	PC->HayMiniaturaActual = true;
	PC->SegundosDesdeGuardado = 70;

	PC->GuardarComoNueva("  Casa   de campo ");
	EXPECT_EQ(PC->ConfirmacionPendiente, 0);
	EXPECT_EQ(PC->NombreDelMundo, "Casa de campo");
	EXPECT_EQ(PC->RanuraActual, "casa-de-campo");
	EXPECT_TRUE(PC->GuardadaAlguna);
	EXPECT_EQ(PC->SegundosDesdeGuardado, 0);
	EXPECT_EQ(PC->MensajeDelMenu, "Partida guardada: «Casa de campo»");
	EXPECT_EQ(PC->TextoDeUltimoGuardado(), "guardada");
	const std::string Slot = Leer(RutaDePartida("casa-de-campo"));
	ASSERT_EQ(Slot.rfind("\xEF\xBB\xBFmulvo.save.v2\n", 0), 0u) << "written with a byte-order mark";
	EXPECT_TRUE(TieneLinea(Slot, "ranura=casa-de-campo"));
	EXPECT_TRUE(TieneLinea(Slot, "dinero=1234"));
	EXPECT_TRUE(TieneLinea(Leer(ruta_de_partida_local()), "ranura=casa-de-campo"));
	EXPECT_EQ(Leer(ruta_de_miniatura("casa-de-campo")), "png");
	ASSERT_EQ(PC->Partidas.size(), 1u);
	EXPECT_EQ(PC->PartidaElegida, 0);
	EXPECT_TRUE(PC->EsElMundoActual(PartidaGuardada{PC->Partidas[0]}));

	// The same name again asks before writing over the slot.
	PC->Vida.Dinero = 99;
	PC->GuardarComoNueva("CASA de Campo");
	EXPECT_EQ(PC->ConfirmacionPendiente, 1);
	EXPECT_EQ(PC->PartidaAConfirmar.Ranura, "casa-de-campo");
	EXPECT_EQ(PC->PartidaAConfirmar.Detalle, "guardada hace un momento, dia 1 de juego");
	EXPECT_TRUE(TieneLinea(Leer(RutaDePartida("casa-de-campo")), "dinero=1234"));
	PC->ConfirmacionPendiente = 0;

	// Save-as under another name from the name box; without a thumbnail the slot gets none.
	PC->HayMiniaturaActual = false;
	PC->PeticionDeNombre = 2;
	PC->AlEscribirNombre(" Otra ");
	EXPECT_EQ(PC->RanuraActual, "otra");
	EXPECT_FALSE(fs::exists(ruta_de_miniatura("otra").Utf8()));
	EXPECT_EQ(PC->Partidas.size(), 2u);

	// Opening the first slot brings its state back and makes it the running game.
	PC->MenuAbierto = true;
	ASSERT_TRUE(PC->AbrirRanura("casa-de-campo"));
	EXPECT_EQ(PC->Vida.Dinero, 1234);
	EXPECT_EQ(PC->RanuraActual, "casa-de-campo");
	EXPECT_EQ(PC->NombreDelMundo, "Casa de campo");
	EXPECT_FALSE(PC->MenuAbierto);
	EXPECT_FALSE(PC->PartidaEmpezada);
	EXPECT_TRUE(TieneLinea(Leer(ruta_de_partida_local()), "dinero=1234"));

	// A damaged slot is refused and left where it is; the running world keeps its name and slot.
	std::ofstream(RutaDePartida("rota").Utf8(), std::ios::binary) << Slot.substr(0, Slot.size() / 2);
	EXPECT_FALSE(PC->AbrirRanura("rota"));
	EXPECT_EQ(PC->MensajeDelMenu, "No se pudo abrir esa partida: el fichero no se entiende.");
	EXPECT_EQ(PC->RanuraActual, "casa-de-campo");
	EXPECT_TRUE(fs::exists(RutaDePartida("rota").Utf8()));
	EXPECT_FALSE(PC->AbrirRanura("no-existe"));

	// Deleting the running world's slot takes its picture and leaves the world without a slot.
	PC->BorrarPartida("casa-de-campo");
	EXPECT_FALSE(fs::exists(RutaDePartida("casa-de-campo").Utf8()));
	EXPECT_FALSE(fs::exists(ruta_de_miniatura("casa-de-campo").Utf8()));
	EXPECT_TRUE(PC->RanuraActual.IsEmpty());
	EXPECT_FALSE(PC->GuardadaAlguna);
	EXPECT_EQ(PC->MensajeDelMenu, "Partida borrada: «Casa de campo»");
	// The cut slot is still listed: the list goes by the tag alone.
	EXPECT_EQ(PC->Partidas.size(), 2u);
	EXPECT_EQ(indice_de_partida(PC->Partidas, "casa-de-campo"), -1);
}

TEST(RanurasDelControlador, ASlotReadBackIsAFileNameAndAnEmptyOneWasNeverSaved)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->GuardadaAlguna = true;
	const std::string T = SinComprobacion(PC->TextoDePartida().Utf8());
	struct FCaso { const char* Ranura; const char* Leida; bool bAlguna; };
	for (const FCaso& C : {FCaso{"../Casa_1", "casa-1", true}, FCaso{"", "", false}})
	{
		std::string Otra = T;
		const size_t R = Otra.find("\nranura=") + 8;
		Otra.replace(R, Otra.find('\n', R) - R, C.Ranura);
		ASSERT_TRUE(PC->LeerPartida(Otra)) << C.Ranura;
		EXPECT_EQ(PC->RanuraActual, C.Leida);
		EXPECT_EQ(PC->GuardadaAlguna, C.bAlguna) << C.Ranura;
	}
}

TEST(RanurasDelControlador, ElevenSavesMakeThreePagesAndThePageFollowsTheList)
{
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(nullptr);
	AMulvoPlayerController* PC = Mundo->SpawnActor<AMulvoPlayerController>();
	ASSERT_NE(PC, nullptr);
	for (int I = 0; I < 11; ++I) EscribirCabecera("p" + std::to_string(I), "Partida " + std::to_string(I), 1000 + I);
	PC->ActualizarPartidas();
	ASSERT_EQ(PC->Partidas.size(), 11u);
	EXPECT_EQ(paginas_de_partidas(PC->Partidas.size()), 3);
	EXPECT_EQ(PC->Partidas[0].Fichero, "p10"); // newest first
	PC->PaginaDePartidas = 7;
	PC->PartidaElegida = 8; // p2
	PC->ActualizarPartidas();
	EXPECT_EQ(PC->PaginaDePartidas, 2);
	EXPECT_EQ(PC->PartidaElegida, 8);
	// A newer save moves the selected entry down; it stays selected by its file.
	EscribirCabecera("nueva", "Nueva", 5000);
	PC->ActualizarPartidas();
	EXPECT_EQ(PC->PartidaElegida, 9);
	for (const char* F : {"nueva", "p10", "p9", "p8", "p7", "p6", "p5"}) PC->BorrarPartida(F);
	ASSERT_EQ(PC->Partidas.size(), 5u);
	EXPECT_EQ(PC->PaginaDePartidas, 0);
	EXPECT_EQ(PC->PartidaElegida, -1) << "a delete clears the selection";
	Mundo->TerminarJuego();
	delete Mundo;
}

TEST(RanurasDelControlador, OpeningAfterFiveSecondsGoesAheadAfterTenItAsks)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->Vida.Dinero = 500;
	ASSERT_TRUE(PC->GuardarEnRanura("Casa"));
	struct FCaso { double Segundos; bool bAbre; };
	for (const FCaso& C : {FCaso{5.0, true}, FCaso{10.0, false}})
	{
		PC->Vida.Dinero = 7;
		PC->SegundosDesdeGuardado = C.Segundos;
		PC->ConfirmacionPendiente = 0;
		PC->ActualizarPartidas();
		PC->PartidaElegida = 0;
		PC->AbrirRanuraElegida();
		EXPECT_EQ(PC->Vida.Dinero, C.bAbre ? 500 : 7) << C.Segundos;
		EXPECT_EQ(PC->ConfirmacionPendiente, C.bAbre ? 0 : 3) << C.Segundos;
	}
	EXPECT_EQ(PC->PartidaAConfirmar.Ranura, "casa");
	EXPECT_EQ(PC->PartidaAConfirmar.NombreMostrado, "Casa");
	EXPECT_EQ(PC->PartidaAConfirmar.Detalle, "ultimo guardado hace 10 s");
	// Nothing selected: nothing happens.
	PC->PartidaElegida = 5;
	PC->ConfirmacionPendiente = 0;
	PC->AbrirRanuraElegida();
	EXPECT_EQ(PC->ConfirmacionPendiente, 0);
}

TEST(RanurasDelControlador, TheCaptureWaitsThreeQuartersOfASecondThenOpensTheMenu)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	struct FRelojVirtual { FRelojVirtual() { FRelojDePlataforma::UsarVirtual(1000.0, 0.0); } ~FRelojVirtual() { FRelojDePlataforma::UsarReal(); } } Reloj;
	ASSERT_FALSE(PC->MenuAbierto);
	const double Jugado = PC->SegundosJugados;

	// A picture that never comes: the player is held and the clocks stand still until the menu opens.
	PC->EmpezarCaptura();
	FScreenshotRequest::Reset();
	ASSERT_TRUE(PC->CapturaPendiente);
	EXPECT_TRUE(PC->IsMoveInputIgnored());
	FRelojDePlataforma::AvanzarVirtual(0.75);
	PC->PlayerTick(0.1f);
	EXPECT_TRUE(PC->CapturaPendiente);
	EXPECT_FALSE(PC->MenuAbierto);
	EXPECT_EQ(PC->SegundosJugados, Jugado);
	FRelojDePlataforma::AvanzarVirtual(0.01);
	PC->PlayerTick(0.1f);
	EXPECT_FALSE(PC->CapturaPendiente);
	EXPECT_TRUE(PC->MenuAbierto);
	EXPECT_EQ(PC->NivelDelMenu, EMulvoMenuNivel::Principal);
	EXPECT_TRUE(M.Mundo->IsPaused());
	EXPECT_FALSE(PC->HayMiniaturaActual);
	EXPECT_TRUE(PC->RutaDeMiniaturaActual().IsEmpty());

	// One that arrives is finished on the next frame as the 384-pixel thumbnail.
	PC->ReanudarPartida();
	PC->EmpezarCaptura();
	FScreenshotRequest::Reset();
	TArray<uint8> Pixeles;
	Pixeles.SetNum(1920 * 1080 * 4);
	M.Mundo->GetGameViewport()->OnScreenshotCaptured().Broadcast(1920, 1080, Pixeles);
	PC->PlayerTick(0.1f);
	EXPECT_FALSE(PC->CapturaPendiente);
	EXPECT_TRUE(PC->HayMiniaturaActual);
	EXPECT_EQ(PC->VersionDeMiniatura, 1);
	FImagenBGRA Img;
	ASSERT_TRUE(FPng::Cargar(PC->RutaDeMiniaturaActual(), Img));
	EXPECT_EQ(Img.Ancho, 384);
	EXPECT_EQ(Img.Alto, 216);
	// The next named save takes that picture.
	ASSERT_TRUE(PC->GuardarEnRanura("Con foto"));
	EXPECT_EQ(Leer(ruta_de_miniatura("con-foto")), Leer(ruta_de_miniatura_actual()));
}

TEST(RanurasDelControlador, ARefusedRunningSaveThatCannotBeSetAsideIsNotOverwritten)
{
	// Every name beside it taken: the refused file cannot be moved.
	const std::string Ruta = ruta_de_partida_local().Utf8();
	fs::create_directories(fs::path(Ruta).parent_path());
	const std::string Cortada = con_comprobacion("mulvo.save.v2\nnombre=Vieja\ndinero=77\ncurso=5,0\n").substr(0, 60);
	std::ofstream(Ruta, std::ios::binary) << Cortada;
	std::ofstream(Ruta + ".rechazada");
	for (int N = 2; N < 1000; ++N) std::ofstream(Ruta + ".rechazada." + std::to_string(N));
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	EXPECT_TRUE(PC->bPartidaLocalRetenida);
	EXPECT_EQ(PC->AvisoActual, AvisoDePartidaRetenida);
	EXPECT_FALSE(PC->HayPartidaLocal);
	// Later autosaves and named saves leave it too; the player is told once.
	PC->AvisoActual.Empty();
	PC->DarDinero(5);
	EXPECT_TRUE(PC->GuardarEnRanura("Nueva"));
	EXPECT_TRUE(PC->AvisoActual.StartsWith("Ahora tienes")) << PC->AvisoActual.Utf8();
	EXPECT_EQ(Leer(FString(Ruta)), Cortada);
}
