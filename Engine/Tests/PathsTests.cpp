/*
 * Checks joining and splitting of paths, the per-user saved folder taken from the environment, and
 * text files written, read back and listed in a scratch directory.
 */
#include "Platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>

TEST(PathsTest, CombinesAndSplits)
{
	// A slash on both sides of the join collapses into one.
	EXPECT_EQ(FPaths::Combine("a/", "/b"), FString("a/b"));
	EXPECT_EQ(FPaths::Combine("a", "b", "c.txt"), FString("a/b/c.txt"));
	EXPECT_EQ(FPaths::GetCleanFilename("x/y/partida.save"), FString("partida.save"));
	EXPECT_EQ(FPaths::GetBaseFilename("x/y/partida.save"), FString("partida"));
	EXPECT_EQ(FPaths::GetExtension("x/y/partida.save"), FString("save"));
}

TEST(PathsTest, PerUserSavedFolder)
{
	const char* Viejo = std::getenv("XDG_DATA_HOME");
	// Copied because setenv and unsetenv may invalidate what getenv returned; afterwards the
	// pointer only tells whether the variable was set.
	std::string Copia = Viejo ? Viejo : "";
	setenv("XDG_DATA_HOME", "/tmp/datos", 1);
	EXPECT_EQ(FPaths::CarpetaGuardadaPorUsuario("Mulvo"), FString("/tmp/datos/Mulvo/Saved/"));
	unsetenv("XDG_DATA_HOME");
	setenv("HOME", "/home/ana", 1);
	EXPECT_EQ(FPaths::CarpetaGuardadaPorUsuario("Mulvo"), FString("/home/ana/.local/share/Mulvo/Saved/"));
	if (Viejo) setenv("XDG_DATA_HOME", Copia.c_str(), 1);
}

TEST(FileHelperTest, WritesReadsAndFinds)
{
	namespace fs = std::filesystem;
	// The process id keeps simultaneous runs out of each other's directory.
	const fs::path Dir = fs::temp_directory_path() / ("mulvo_ficheros_" + std::to_string(::getpid()));
	fs::remove_all(Dir);
	// Nothing here creates SaveGames, so the save itself must make the missing folders.
	const FString Ruta = FString(Dir.string()) + "/SaveGames/ajustes.txt";
	ASSERT_TRUE(FFileHelper::SaveStringToFile("mulvo.ajustes.v1\nfov=90\n", *Ruta, true));
	FString Leido;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Leido, *Ruta));
	EXPECT_EQ(Leido, FString("mulvo.ajustes.v1\nfov=90\n")); // the byte-order mark is dropped
	TArray<FString> Lineas;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lineas, *Ruta));
	// The final newline ends the second line and adds no empty third.
	EXPECT_EQ(Lineas.Num(), 2);
	FFileHelper::SaveStringToFile("x", *(FString(Dir.string()) + "/SaveGames/a.save"));
	TArray<FString> Encontrados;
	IFileManager::Get().FindFiles(Encontrados, *(FString(Dir.string()) + "/SaveGames"), "*.save");
	// ajustes.txt sits in the same folder, so the pattern must leave it out.
	ASSERT_EQ(Encontrados.Num(), 1);
	EXPECT_EQ(Encontrados[0], FString("a.save"));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Leido, *(FString(Dir.string()) + "/nada.txt")));
	fs::remove_all(Dir);
}
