#include "Core/Crc.h"
#include "Platform/EscrituraDurable.h"
#include "Platform/Paths.h"
#include "Platform/RedimensionDeImagen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(CrcTest, MatchesZlibAndChains)
{
	EXPECT_EQ(FCrc::Crc32("123456789", 9), 0xCBF43926u);
	EXPECT_EQ(FCrc::Crc32("", 0), 0u);
	EXPECT_EQ(FCrc::Crc32("The quick brown fox jumps over the lazy dog", 43), 0x414FA339u);
	EXPECT_EQ(FCrc::Crc32("56789", 5, FCrc::Crc32("1234", 4)), 0xCBF43926u);
}

TEST(CrcTest, TheCaseFoldedHashIgnoresCaseOnly)
{
	EXPECT_EQ(FCrc::Strihash_DEPRECATED("[x] Pepe: 2/2 lena"), FCrc::Strihash_DEPRECATED("[X] PEPE: 2/2 LENA"));
	EXPECT_EQ(FCrc::Strihash_DEPRECATED("ABC"), FCrc::Crc32("ABC", 3));
	EXPECT_NE(FCrc::Strihash_DEPRECATED("[ ] Pepe: 1/2"), FCrc::Strihash_DEPRECATED("[ ] Pepe: 2/2"));
	EXPECT_EQ(FCrc::Strihash_DEPRECATED(nullptr), 0u);
}

namespace
{
	std::filesystem::path CarpetaDePrueba(const char* Nombre)
	{
		const auto P = std::filesystem::temp_directory_path() / (std::string("mulvo_") + Nombre + "_" + std::to_string(::getpid()));
		std::filesystem::remove_all(P);
		return P;
	}
	std::string Leer(const std::filesystem::path& P)
	{
		std::ifstream F(P, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(F), {});
	}
}

TEST(EscrituraDurableTest, ReplacesWholeFileAndLeavesNoTemporary)
{
	const auto Dir = CarpetaDePrueba("durable");
	const auto Ruta = Dir / "SaveGames" / "a.save";
	ASSERT_TRUE(FEscrituraDurable::EscribirTexto(FString(Ruta.string()), "uno\n", true));
	EXPECT_EQ(Leer(Ruta), "\xEF\xBB\xBFuno\n");
	ASSERT_TRUE(FEscrituraDurable::EscribirTexto(FString(Ruta.string()), "dos\n"));
	EXPECT_EQ(Leer(Ruta), "dos\n");
	EXPECT_FALSE(std::filesystem::exists(Ruta.string() + ".tmp"));

	// A folder that cannot be made (a plain file stands in its place) fails cleanly.
	const auto Tapon = Dir / "tapon";
	std::ofstream(Tapon) << "x";
	EXPECT_FALSE(FEscrituraDurable::EscribirTexto(FString((Tapon / "b.save").string()), "tres\n"));
	// A destination that is a folder cannot be replaced: the old one stays, no temporary left.
	std::filesystem::create_directories(Dir / "carpeta");
	EXPECT_FALSE(FEscrituraDurable::EscribirTexto(FString((Dir / "carpeta").string()), "cuatro\n"));
	EXPECT_TRUE(std::filesystem::is_directory(Dir / "carpeta"));
	EXPECT_FALSE(std::filesystem::exists((Dir / "carpeta").string() + ".tmp"));
	std::filesystem::remove_all(Dir);
}

// A write the disk cannot take (full: the file may not grow past a few bytes; a folder no file can be made in)
// reports the failure, leaves the old file as it was and no temporary behind.
TEST(EscrituraDurableTest, AWriteTheDiskCannotTakeFailsAndKeepsTheOldFile)
{
	const auto Dir = CarpetaDePrueba("durable_lleno");
	const auto Ruta = Dir / "SaveGames" / "a.save";
	ASSERT_TRUE(FEscrituraDurable::EscribirTexto(FString(Ruta.string()), "antigua\n"));
	const std::string Grande(64 * 1024, 'x');
	{
		rlimit Antes{};
		ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Antes), 0);
		const auto Senal = std::signal(SIGXFSZ, SIG_IGN);
		rlimit Lleno = Antes;
		Lleno.rlim_cur = 4096;
		ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Lleno), 0);
		const bool Escrita = FEscrituraDurable::Escribir(FString(Ruta.string()), Grande.data(), Grande.size());
		::setrlimit(RLIMIT_FSIZE, &Antes);
		std::signal(SIGXFSZ, Senal);
		EXPECT_FALSE(Escrita);
	}
	EXPECT_EQ(Leer(Ruta), "antigua\n");
	EXPECT_FALSE(std::filesystem::exists(Ruta.string() + ".tmp"));
	// A folder of a read-only file system.
	EXPECT_FALSE(FEscrituraDurable::EscribirTexto(FString("/proc/mulvo_prueba.save"), "nueva\n"));
	// A read-only folder (only where permissions bind: not for the superuser).
	if (::geteuid() != 0)
	{
		::chmod(Ruta.parent_path().c_str(), 0555);
		EXPECT_FALSE(FEscrituraDurable::EscribirTexto(FString(Ruta.string()), "nueva\n"));
		::chmod(Ruta.parent_path().c_str(), 0755);
		EXPECT_EQ(Leer(Ruta), "antigua\n");
	}
	std::filesystem::remove_all(Dir);
}

TEST(RedimensionDeImagenTest, AveragesInLinearLightAndIsOpaque)
{
	// A uniform 1920 x 1080 picture keeps its colour at 384 x 216.
	TArray<uint8> Grande;
	Grande.SetNum(1920 * 1080 * 4);
	for (int32 I = 0; I < 1920 * 1080; ++I)
	{
		Grande[I * 4 + 0] = 10; Grande[I * 4 + 1] = 120; Grande[I * 4 + 2] = 230; Grande[I * 4 + 3] = 0;
	}
	TArray<uint8> Chica;
	ASSERT_TRUE(FRedimensionDeImagen::RedimensionarBGRA(Grande.GetData(), Grande.size(), 1920, 1080, 384, 216, Chica));
	ASSERT_EQ(Chica.Num(), 384 * 216 * 4);
	for (int32 I : {0, 1000, 384 * 216 - 1})
	{
		EXPECT_NEAR(Chica[I * 4 + 0], 10, 1);
		EXPECT_NEAR(Chica[I * 4 + 1], 120, 1);
		EXPECT_NEAR(Chica[I * 4 + 2], 230, 1);
		EXPECT_EQ(Chica[I * 4 + 3], 255);
	}

	// Black and white in equal parts is half the light: 188 in sRGB, not 128.
	const uint8 Tablero[16] = {0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255};
	ASSERT_TRUE(FRedimensionDeImagen::RedimensionarBGRA(Tablero, sizeof(Tablero), 2, 2, 1, 1, Chica));
	EXPECT_NEAR(Chica[0], 188, 1);

	// Enlarging copies, and bad sizes or a short buffer are refused.
	ASSERT_TRUE(FRedimensionDeImagen::RedimensionarBGRA(Tablero, sizeof(Tablero), 2, 2, 4, 4, Chica));
	EXPECT_EQ(Chica[0], 0);
	EXPECT_EQ(Chica[3 * 4], 255);
	EXPECT_FALSE(FRedimensionDeImagen::RedimensionarBGRA(Tablero, 15, 2, 2, 1, 1, Chica));
	EXPECT_FALSE(FRedimensionDeImagen::RedimensionarBGRA(Tablero, 16, 2, 2, 0, 1, Chica));
	EXPECT_TRUE(Chica.IsEmpty());
}
