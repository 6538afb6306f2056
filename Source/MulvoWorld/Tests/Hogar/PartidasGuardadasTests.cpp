/*
 * Checks the header scan behind the saved-game list: one save's text becomes an entry, and a
 * folder of saves becomes a sorted list. Header cases go in as strings, while the list and
 * thumbnail cases use real files under the temp directory, with the process id in the name so that
 * parallel runs don't collide. The small rules for paging, asking before opening, thumbnail height
 * and elapsed-time wording are pinned at their edges.
 */
#include "Hogar/partidas_guardadas.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace mulvo::escena;

TEST(PartidasGuardadasTest, TheHeaderScan)
{
	// The tag line ends in CR LF and the rest in LF, so both endings must be accepted.
	const EntradaDePartida E = leer_cabecera_de_partida(
	    "casa", "mulvo.save.v2\r\nnombre=  Casa   de campo \nguardada=900\njugado_s=7200\nmodo=2\ndia=40\nhora=8.5\ndinero=5000\n"
	            "hechos=7\nobjetivos_total=12\nfecha=1996-02-29\nlugar= Ronda la  Vieja  de  la  Serrania  de  Malaga\ndinero=6000\nfin=1,2\n");
	EXPECT_TRUE(E.Valida);
	EXPECT_EQ(E.NombreMostrado, "Casa de campo");
	EXPECT_EQ(E.Guardada, 900);
	EXPECT_EQ(E.JugadoS, 7200);
	EXPECT_EQ(E.Modo, 2);
	EXPECT_EQ(E.Dia, 40);
	EXPECT_DOUBLE_EQ(E.Hora, 8.5);
	EXPECT_EQ(E.Dinero, 6000) << "the last value counts";
	// The value is a bit mask and the entry holds its count of set bits: 7 is binary 111, giving
	// 3.
	EXPECT_EQ(E.Hechos, 3);
	EXPECT_EQ(E.ObjetivosTotal, 12);
	EXPECT_TRUE(E.FechaValida);
	// FechaCivil is day, month, year. Day 1 falls on 28 July 1996, so day 40 is 39 days later, 5
	// September.
	EXPECT_EQ(E.Fecha, (FechaCivil{5, 9, 1996})) << "the date of day 40, not the one written";
	// Both shown cleaned: blanks trimmed and collapsed, at most 32 characters.
	EXPECT_EQ(E.Lugar, "Ronda la Vieja de la Serrania de");

	// The tag matches as a prefix, so v2x passes. The written date still decides FechaValida
	// although Fecha comes from the day: 1999 and 1900 are not leap years, month 13 does not
	// exist, and a date without dashes is refused.
	const struct { const char* Texto; bool Valida; bool FechaValida; } Casos[] = {
		{"mulvo.save.v1\nfecha=2000-02-29\n", false, false},
		{"Mulvo.save.v2\nfecha=2000-02-29\n", false, false}, // the list compares the tag exactly
		{"mulvo.save.v2x\nfecha=2000-02-29\n", true, true},
		{"mulvo.save.v2\nfecha=1999-02-29\n", true, false},
		{"mulvo.save.v2\nfecha=1900-02-29\n", true, false},
		{"mulvo.save.v2\nfecha=1996-13-01\n", true, false},
		{"mulvo.save.v2\nfecha=19960101\n", true, false},
	};
	// A save written when the start was drawn from the seed lists the date of its day.
	EXPECT_EQ(leer_cabecera_de_partida("", "mulvo.save.v2\ndia=3\nfecha=1996-10-29\n").Fecha, (FechaCivil{30, 7, 1996}));
	for (const auto& C : Casos)
	{
		const EntradaDePartida F = leer_cabecera_de_partida("", C.Texto);
		EXPECT_EQ(F.Valida, C.Valida) << C.Texto;
		EXPECT_EQ(F.FechaValida, C.FechaValida) << C.Texto;
	}
	const EntradaDePartida SinNombre = leer_cabecera_de_partida("mi-mundo", "mulvo.save.v2\nhora=x\nhechos=4294967295\ndinero=99999999999\n");
	// The shown name falls back from the written name to the file name, then to "Mi mundo"; a name
	// of blanks counts as none.
	EXPECT_EQ(SinNombre.NombreMostrado, "mi-mundo");
	EXPECT_EQ(leer_cabecera_de_partida("casa-2", "mulvo.save.v2\nnombre=   \n").NombreMostrado, "casa-2");
	EXPECT_DOUBLE_EQ(SinNombre.Hora, 12.0);
	// 4294967295 has all 32 bits set; it fits only an unsigned 32-bit read, so a signed one would
	// lose the mask.
	EXPECT_EQ(SinNombre.Hechos, 32);
	EXPECT_EQ(SinNombre.Dinero, 0) << "out of range gives the default";
	EXPECT_EQ(leer_cabecera_de_partida("", "mulvo.save.v2\n").NombreMostrado, "Mi mundo");
	// Parsing stops at the first non-digit. No digits, a leading blank or a value outside int32
	// gives the default instead.
	EXPECT_EQ(leer_entero("-12x", 5), -12);
	EXPECT_EQ(leer_entero("-", 5), 5);
	EXPECT_EQ(leer_entero(" 3", 5), 5);
	EXPECT_EQ(leer_entero("-2147483648", 5), -2147483647 - 1);
	EXPECT_EQ(leer_entero("2147483648", 5), 5);
}

TEST(PartidasGuardadasTest, TheListIsSortedPagedAndSkipsForeignFiles)
{
	const auto Dir = std::filesystem::temp_directory_path() / ("mulvo_partidas_" + std::to_string(::getpid()));
	std::filesystem::remove_all(Dir);
	std::filesystem::create_directories(Dir);
	// The temporary stream closes at the end of the statement, so each save is on disk before the
	// folder is listed.
	auto Escribir = [&](const std::string& Nombre, const std::string& Texto) { std::ofstream(Dir / Nombre, std::ios::binary) << Texto; };
	Escribir("b.save", "\xEF\xBB\xBFmulvo.save.v2\nnombre=Beta\nguardada=100\n");
	Escribir("a.save", "mulvo.save.v2\nnombre=Alfa\nguardada=100\n");
	Escribir("c.save", "mulvo.save.v2\nnombre=Zeta\nguardada=200\n");
	// The old tag, the empty save and the .txt must all be skipped; with times 300 and 400, two of
	// them would otherwise head the list.
	Escribir("viejo.save", "mulvo.save.v1\nnombre=Vieja\nguardada=300\n");
	Escribir("vacio.save", "");
	Escribir("otro.txt", "mulvo.save.v2\nguardada=400\n");
	const std::vector<EntradaDePartida> L = listar_partidas(FString(Dir.string()));
	ASSERT_EQ(L.size(), 3u);
	EXPECT_EQ(L[0].NombreMostrado, "Zeta");
	// Newest first; Alfa and Beta tie at 100, and Alfa leads although b.save was written earlier.
	EXPECT_EQ(L[1].NombreMostrado, "Alfa");
	EXPECT_EQ(L[2].NombreMostrado, "Beta") << "the byte-order mark does not hide the tag";
	// The lookup ignores case, so "B" finds b.save.
	EXPECT_EQ(indice_de_partida(L, "B"), 2);
	EXPECT_EQ(indice_de_partida(L, "d"), -1);
	std::filesystem::remove_all(Dir);

	// Five entries fill a page, so 11 need three; an empty list still has one page.
	EXPECT_EQ(paginas_de_partidas(0), 1);
	EXPECT_EQ(paginas_de_partidas(5), 1);
	EXPECT_EQ(paginas_de_partidas(11), 3);
	EXPECT_TRUE(abrir_sin_preguntar(true, 5.0));
	EXPECT_FALSE(abrir_sin_preguntar(true, 10.0));
	// With false as the first argument the elapsed seconds don't matter.
	EXPECT_TRUE(abrir_sin_preguntar(false, 100.0));
	EXPECT_DOUBLE_EQ(EsperaDeCaptura, 0.75);
}

TEST(PartidasGuardadasTest, TheThumbnailIs384PixelsWide)
{
	EXPECT_EQ(alto_de_miniatura(1920, 1080), 216);
	// 1 * 384 / 1000 rounds to 0, so the height is held at 1; the next case is 3 * 384 / 768 =
	// 1.5.
	EXPECT_EQ(alto_de_miniatura(1000, 1), 1);
	EXPECT_EQ(alto_de_miniatura(768, 3), 2) << "halves up";
	TArray<uint8> Pixeles;
	Pixeles.SetNum(640 * 360 * 4);
	// Every fourth byte, the alpha, is 0, yet the saved picture must read back opaque.
	for (int32 I = 0; I < Pixeles.Num(); ++I) Pixeles[I] = uint8(I % 4 == 3 ? 0 : 90);
	const FString Ruta = FString((std::filesystem::temp_directory_path() / ("mulvo_miniatura_" + std::to_string(::getpid()) + ".png")).string());
	ASSERT_TRUE(guardar_miniatura(640, 360, Pixeles, Ruta));
	FImagenBGRA Img;
	ASSERT_TRUE(FPng::Cargar(Ruta, Img));
	EXPECT_EQ(Img.Ancho, 384);
	EXPECT_EQ(Img.Alto, 216);
	EXPECT_EQ(Img.Pixel(10, 10).A, 255);
	EXPECT_NEAR(Img.Pixel(10, 10).R, 90, 1);
	std::filesystem::remove(Ruta.Utf8());
	// One more row would need 2,560 bytes that the buffer does not have.
	EXPECT_FALSE(guardar_miniatura(640, 361, Pixeles, Ruta)) << "sizes and pixels disagree";
}

TEST(PartidasGuardadasTest, HowLongAgo)
{
	// Negative ages read like those under 10 s. Larger units are cut, not rounded: 3599 s is 59
	// min, 86399 s is 23 h.
	const std::pair<int64_t, const char*> Casos[] = {{-5, "hace un momento"}, {9, "hace un momento"}, {10, "hace 10 s"}, {59, "hace 59 s"},
	                                                 {60, "hace 1 min"},       {3599, "hace 59 min"},    {3600, "hace 1 h"},  {86399, "hace 23 h"},
	                                                 {86400, "hace 1 dia"},    {172800, "hace 2 dias"}};
	for (const auto& [S, Texto] : Casos) EXPECT_EQ(texto_hace(S), Texto) << S;
}
