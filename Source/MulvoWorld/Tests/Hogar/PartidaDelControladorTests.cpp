// The running game's save as the controller writes and reads it: the fall-backs without
// a game mode, the round trip through a fresh world, refusals that change nothing, and
// the notice of a failed autosave.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/partida_de_prueba.h"
#include "Hogar/partidas_guardadas.h"
#include "Hogar/texto_de_partida.h"
#include "Platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	AMulvoPlayerController* ControladorDe(MundoDePrueba& M) { return Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController()); }

	bool TieneLinea(const std::string& Texto, const std::string& Linea) { return ("\n" + Texto).find("\n" + Linea + "\n") != std::string::npos; }

}

TEST(PartidaDelControlador, WithoutAGameModeTheHeaderFallsBack)
{
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(nullptr);
	AMulvoPlayerController* PC = Mundo->SpawnActor<AMulvoPlayerController>();
	ASSERT_NE(PC, nullptr);
	PC->DiaGuardado = 17;
	PC->Vida.Hechos = 0xFFFFFFFFu;
	const std::string T = PC->TextoDePartida().Utf8();
	EXPECT_EQ(T.rfind("mulvo.save.v2\n", 0), 0u);
	EXPECT_TRUE(mulvo::escena::comprobar_partida(T).Valida());
	for (const char* L : {"hora=12.0000", "fecha=1996-01-01", "objetivos_total=0", "lugar=", "dia=17", "hechos=4294967295", "ranura=",
	                      "guardada_alguna=0", "retirados=", "cuerpo=20.0,90.0"})
		EXPECT_TRUE(TieneLinea(T, L)) << L;
	// No game in progress: the autosave writes nothing.
	PC->GuardarPartidaLocal();
	EXPECT_FALSE(std::filesystem::exists(mulvo::escena::ruta_de_partida_local().Utf8()));
	EXPECT_FALSE(PC->bHayPartidaLocal);
	Mundo->TerminarJuego();
	delete Mundo;
}

TEST(PartidaDelControlador, ASecondStartResumesTheSavedGame)
{
	std::string Primero;
	uint64 Semilla = 0;
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		EXPECT_TRUE(PC->bHayPartidaLocal);
		VidaDelJugador& V = PC->Vida;
		V.Hechos = 0x80000005u;
		V.Movil = true;
		V.Existencias[0] = 3, V.Existencias[1] = 4, V.Existencias[2] = 5, V.Existencias[3] = 6, V.Existencias[4] = 7;
		V.Piso = {2, 1, 30, 4000, 31, 2, true, true, -55};
		V.Vehiculo = 3, V.SemillaDelVehiculo = 99, V.MetrosDelVehiculo = 12000;
		V.PiezasPedidas = {{1, 10}, {4, 12}};
		V.ListaDeRepostajes = {{3, 600, 1, 40000}, {5, 61, 2, 1}};
		V.Bultos = {{1, 2, 3, 4, 5, 6}, {7, -8, 9, 10, 11, 12}};
		V.Contenedores[2][5] = 9;
		V.Espacios = {{1234567890123ull, 7}};
		V.DatosDelCurso.hechos = {{1, 2, 7, 42}, {3, 4, 1, 5}};
		V.Cinturon[0] = 5;
		V.PozoUnidades = 1ll << 40;
		V.TrabajoDelJugador[0] = 2;
		PC->Necesidades.Hambre = 33.5;
		PC->CuentaDelDia[10] = 250;
		PC->bGuardadaAlguna = true;
		PC->RanuraActual = "casa-1";
		PC->DarDinero(5000); // saves
		Primero = LeerFichero(mulvo::escena::ruta_de_partida_local().Utf8());
		Semilla = V.Semilla;
		ASSERT_TRUE(mulvo::escena::comprobar_partida(Primero).Valida());
		EXPECT_FALSE(std::filesystem::exists(mulvo::escena::ruta_de_partida_local().Utf8() + ".tmp"));
	}
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	EXPECT_EQ(PC->Vida.Semilla, Semilla);
	EXPECT_FALSE(PC->bTarjetaDeInicio);
	EXPECT_EQ(PC->RanuraActual, "casa-1");
	EXPECT_EQ(PC->Vida.Bultos.size(), 2u);
	EXPECT_EQ(PC->Vida.DatosDelCurso.hechos.size(), 2u);
	EXPECT_EQ(SinFirmaNiHora(PC->TextoDePartida().Utf8()), SinFirmaNiHora(Primero));
}

TEST(PartidaDelControlador, ARefusedTextChangesNothingAndIsSetAside)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const std::string Antes = SinFirmaNiHora(PC->TextoDePartida().Utf8());
	std::string T = PC->TextoDePartida().Utf8();
	// Cut, and a signed text with an unknown mode: both refused before anything is applied.
	EXPECT_FALSE(PC->LeerPartida(T.substr(0, T.size() / 2)));
	std::string Sin = T.substr(0, T.rfind("fin="));
	const size_t Modo = Sin.find("\nmodo=");
	ASSERT_NE(Modo, std::string::npos);
	Sin.replace(Modo + 6, Sin.find('\n', Modo + 1) - Modo - 6, "5");
	Sin.replace(Sin.find("\ndinero="), 1, "\ndinero=1\n");
	EXPECT_FALSE(PC->LeerPartida(mulvo::escena::firmar_partida(Sin)));
	EXPECT_EQ(SinFirmaNiHora(PC->TextoDePartida().Utf8()), Antes);
	// The same file on disk is moved aside at the next load, and a new game begins.
	const std::string Ruta = mulvo::escena::ruta_de_partida_local().Utf8();
	std::ofstream(Ruta, std::ios::binary) << mulvo::escena::firmar_partida(Sin);
	EXPECT_FALSE(PC->CargarPartidaLocal());
	EXPECT_TRUE(std::filesystem::exists(Ruta + ".rechazada"));
}

TEST(PartidaDelControlador, AFailedAutosaveIsToldAndLeavesNoRunningSave)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	// SaveGames a plain file: nothing can be written under it.
	const std::string Carpeta = FPaths::ProjectSavedDir().Utf8() + "SaveGames";
	std::filesystem::remove_all(Carpeta);
	std::ofstream(Carpeta) << "x";
	PC->bHayPartidaLocal = false;
	PC->GuardarPartidaLocal();
	EXPECT_FALSE(PC->bHayPartidaLocal);
	EXPECT_EQ(PC->AvisoActual, "Partida sin guardar: no se pudo escribir el fichero de la partida");
}

TEST(PartidaDelControlador, ANewWorldTakesANameNoSavedGameUses)
{
	const std::string Carpeta = mulvo::escena::carpeta_de_partidas().Utf8();
	std::filesystem::create_directories(Carpeta);
	std::ofstream(Carpeta + "/mi-mundo.save", std::ios::binary) << "mulvo.save.v2\nnombre=Mi mundo\n";
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	ASSERT_EQ(PC->Partidas.size(), 1u);
	EXPECT_EQ(PC->Partidas[0].NombreMostrado, "Mi mundo");
	EXPECT_EQ(PC->NombreDelMundo, "Mi mundo (2)");
}
