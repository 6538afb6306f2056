/*
 * Checks how a saved game reaches the disk and comes back, using real files in a temporary folder
 * and an observer on the log. Reading sorts a file into absent, accepted or refused, and a refused
 * one can be moved aside with its bytes unchanged. Background writes share the path with plain
 * writes and reads, so whatever is asked for later must take effect after them. Their outcome is
 * collected apart, through resultado_de_partida_de_fondo, which forgets it once told.
 */
#include "Hogar/fichero_de_partida.h"
#include "Core/Log.h"
#include "Hogar/partida_de_prueba.h"
#include "Platform/Tasks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <unistd.h>

using namespace mulvo::escena;

TEST(FicheroDePartidaTest, ARefusedRunningSaveIsSetAsideWithItsBytesAndTheReasonLogged)
{
	// The process id keeps test programs that run at the same time out of each other's folder.
	const auto Dir = std::filesystem::temp_directory_path() / ("mulvo_fichero_" + std::to_string(::getpid()));
	std::filesystem::remove_all(Dir);
	const FString Ruta = FString((Dir / "SaveGames" / "mulvo_local.save").string());
	std::string Texto;
	PartidaComprobada C;
	EXPECT_EQ(leer_fichero_de_partida(Ruta, Texto, C, true), EstadoDelFichero::NoExiste);

	const std::string Buena = con_comprobacion("mulvo.save.v2\nmodo=1\ncurso=5,0\n");
	// SaveGames does not exist yet, so the write has to create it.
	ASSERT_TRUE(escribir_fichero_de_partida(Ruta, Buena, false));
	ASSERT_EQ(leer_fichero_de_partida(Ruta, Texto, C, true), EstadoDelFichero::Aceptado);
	ASSERT_EQ(C.Lineas.size(), 2u);
	EXPECT_EQ(C.Lineas[0], "modo=1");

	TArray<FString> Lineas;
	// The observer holds a reference to Lineas, so it is removed before the checks below, where a
	// failed ASSERT would leave the test and destroy the array.
	const int32 Id = FLog::AnadirObservador([&](const FString& L) { Lineas.Add(L); });
	const std::string Cortada = Buena.substr(0, Buena.size() - 5);
	// The temporary stream closes at the end of this statement, so the cut text is on disk before
	// the read.
	std::ofstream(Ruta.Utf8(), std::ios::binary) << Cortada;
	// The last argument decides what becomes of a refused file: false leaves it, true moves it to
	// the same name plus .rechazada.
	EXPECT_EQ(leer_fichero_de_partida(Ruta, Texto, C, false), EstadoDelFichero::Rechazado);
	EXPECT_TRUE(std::filesystem::exists(Ruta.Utf8())) << "a named save is left where it is";
	EXPECT_EQ(leer_fichero_de_partida(Ruta, Texto, C, true), EstadoDelFichero::Rechazado);
	FLog::QuitarObservador(Id);
	// A refusal empties Lineas, so data from the earlier accepted read cannot pass for this
	// file's.
	EXPECT_TRUE(C.Lineas.empty());
	EXPECT_FALSE(std::filesystem::exists(Ruta.Utf8()));
	EXPECT_EQ(LeerFichero(Ruta.Utf8() + ".rechazada"), Cortada);
	ASSERT_EQ(Lineas.Num(), 2);
	EXPECT_TRUE(Lineas[1].Contains(FString("No se pudo abrir la partida " + Ruta.Utf8() + ": el fichero esta cortado; queda aparte como " + Ruta.Utf8() +
	                                       ".rechazada")))
	    << *Lineas[1];

	// A folder in place of the file is refused as unreadable.
	std::filesystem::create_directories(Ruta.Utf8());
	EXPECT_EQ(leer_fichero_de_partida(Ruta, Texto, C, false), EstadoDelFichero::Rechazado);
	EXPECT_EQ(C.Motivo, MotivoDeRechazo::NoSeLee);

	// SaveGames a plain file: the write fails and says where.
	std::filesystem::remove_all(Dir);
	std::filesystem::create_directories(Dir);
	std::ofstream(Dir / "SaveGames") << "x";
	Lineas.Reset();
	const int32 Id2 = FLog::AnadirObservador([&](const FString& L) { Lineas.Add(L); });
	EXPECT_FALSE(escribir_fichero_de_partida(Ruta, Buena, true));
	FLog::QuitarObservador(Id2);
	ASSERT_EQ(Lineas.Num(), 1);
	EXPECT_TRUE(Lineas[0].Contains(FString("No se pudo escribir la partida en " + Ruta.Utf8()))) << *Lineas[0];
	std::filesystem::remove_all(Dir);
}

TEST(FicheroDePartidaTest, BackgroundSavesLandInTheOrderAskedAndAFailureIsToldOnce)
{
	FPoolDeTareas& Pool = FPoolDeTareas::Get();
	const bool bEnLinea = Pool.EnLinea();
	// The setting belongs to the pool that Get hands out and would outlast this test, so the old
	// value is put back at the end.
	Pool.SetEnLinea(false);
	const auto Dir = std::filesystem::temp_directory_path() / ("mulvo_fondo_" + std::to_string(::getpid()));
	std::filesystem::remove_all(Dir);
	const FString Ruta = FString((Dir / "SaveGames" / "mulvo_local.save").string());
	// Collects any outcome left from before, which would otherwise be told in the first case.
	resultado_de_partida_de_fondo();
	// Neither text carries the check that con_comprobacion adds, and the read below still accepts
	// A.
	const std::string A = "mulvo.save.v2\nmodo=1\ncurso=5,0\n", B = "mulvo.save.v2\nmodo=2\ncurso=5,0\n";
	std::string Texto;
	PartidaComprobada C;
	// Each step is a write in the background followed by what comes next at once; the file holds the last asked for.
	const struct
	{
		const char* Caso;
		std::function<void()> Despues;
		std::string Queda;
	} Casos[] = {
		{"another in the background", [&] { escribir_fichero_de_partida_de_fondo(Ruta, B, false); }, B},
		{"a plain write", [&] { EXPECT_TRUE(escribir_fichero_de_partida(Ruta, B, false)); }, B},
		{"a read", [&] { EXPECT_EQ(leer_fichero_de_partida(Ruta, Texto, C, false), EstadoDelFichero::Aceptado); }, A},
	};
	for (const auto& K : Casos)
	{
		escribir_fichero_de_partida_de_fondo(Ruta, A, false);
		// Runs with no wait in between, so the write of A may still be pending when the next
		// operation starts.
		K.Despues();
		esperar_partida_de_fondo();
		EXPECT_EQ(LeerFichero(Ruta.Utf8()), K.Queda) << K.Caso;
		EXPECT_FALSE(std::filesystem::exists(Ruta.Utf8() + ".tmp")) << K.Caso;
		EXPECT_EQ(resultado_de_partida_de_fondo(), 1) << K.Caso;
		EXPECT_EQ(resultado_de_partida_de_fondo(), 0) << K.Caso << ": told once";
	}
	// The case before left B in the file, so A can only have come from the write just asked for.
	EXPECT_EQ(Texto, A) << "the read waited for the write before it";

	// SaveGames a plain file: the failure is logged with the path and told even after a later write went well.
	std::filesystem::remove_all(Dir);
	std::filesystem::create_directories(Dir);
	std::ofstream(Dir / "SaveGames") << "x";
	TArray<FString> Lineas;
	const int32 Id = FLog::AnadirObservador([&](const FString& L) { Lineas.Add(L); });
	escribir_fichero_de_partida_de_fondo(Ruta, A, false);
	// Waiting before the observer is removed makes sure that the failure's log line is caught.
	esperar_partida_de_fondo();
	FLog::QuitarObservador(Id);
	std::filesystem::remove_all(Dir);
	// The true puts the UTF-8 byte order mark in front of the text, as the next comparison shows.
	// The blocking file is gone, so this write succeeds, yet the outcome told stays -1.
	escribir_fichero_de_partida_de_fondo(Ruta, B, true);
	esperar_partida_de_fondo();
	EXPECT_EQ(LeerFichero(Ruta.Utf8()), "\xEF\xBB\xBF" + B);
	EXPECT_EQ(resultado_de_partida_de_fondo(), -1);
	EXPECT_EQ(resultado_de_partida_de_fondo(), 0);
	ASSERT_EQ(Lineas.Num(), 1);
	EXPECT_TRUE(Lineas[0].Contains(FString("No se pudo escribir la partida en " + Ruta.Utf8()))) << *Lineas[0];
	std::filesystem::remove_all(Dir);
	Pool.SetEnLinea(bEnLinea);
}
