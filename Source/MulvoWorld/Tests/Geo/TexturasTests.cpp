/*
 * Checks the painted 512 x 512 surface textures and the lookup of real ones by name. The painters
 * are tested on exact pixels, repeatability and a trip through a PNG file; the lookup is tested
 * against a temporary content folder. That folder setting is shared by the whole process, so the
 * last test puts the earlier value back.
 */
#include "Geo/texturas_de_superficie.h"
#include "GeoDelMotor/texturas_del_motor.h"

#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Render/Texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include <unistd.h>

using namespace mulvo::escena;

namespace
{
	struct Rgb8 { uint32_t R, G, B; };
	Rgb8 rgb(const LienzoDeTextura& L, int32_t Fila, int32_t Columna)
	{
		// The row comes first. Alpha is in the top byte, then red, green and blue: 0xFF585046
		// gives (88, 80, 70).
		const uint32_t P = L.Pixel(Fila, Columna);
		return {(P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF};
	}

	struct Pintor { const char* Nombre; void (*Pintar)(LienzoDeTextura&); };
	const Pintor Pintores[10] = {
		{"sillares", pintar_sillares}, {"ladrillo", pintar_ladrillo}, {"moteado_20", pintar_moteado_20}, {"rayas_22", pintar_rayas_22},
		{"vetas", pintar_vetas},       {"ruido_fino", pintar_ruido_fino}, {"moteado_4", pintar_moteado_4}, {"bandas_7", pintar_bandas_7},
		{"tablas", pintar_tablas},     {"moteado_8", pintar_moteado_8},
	};

	std::filesystem::path carpeta_temporal(const char* Nombre)
	{
		// The process id keeps test programs running at the same time in separate folders; a
		// leftover folder of the same name is removed first.
		const auto C = std::filesystem::temp_directory_path() / (std::string(Nombre) + "_" + std::to_string(::getpid()));
		std::filesystem::remove_all(C);
		std::filesystem::create_directories(C);
		return C;
	}
}

TEST(TexturasTest, SillaresJointsBlocksAndGrime)
{
	auto L = std::make_unique<LienzoDeTextura>();
	pintar_sillares(*L);
	const Rgb8 Junta = rgb(*L, 0, 0);
	EXPECT_EQ(Junta.R, 88u);
	EXPECT_EQ(Junta.G, 80u);
	EXPECT_EQ(Junta.B, 70u);
	// The low byte of this hash is the weight that blends the two block tones, so the test repeats
	// the hash to know the exact colour.
	const uint32_t e = hash_de_pixel(0, 0, 0x139B5BA7u) & 0xFF;
	const Rgb8 Sillar = rgb(*L, 3, 3);
	EXPECT_EQ(Sillar.R, mezcla(205, 175, e));
	EXPECT_EQ(Sillar.G, mezcla(190, 160, e));
	// Odd courses are shifted by half a block: row 33 has its joint at column 28.
	EXPECT_EQ(rgb(*L, 33, 28).R, 88u);
	EXPECT_NE(rgb(*L, 33, 1).R, 88u);
	// Rows 420 and 448 are joint rows; only the second, below row 420, carries the grime.
	int32_t Sucias = 0;
	for (int32_t j = 0; j < 512; ++j)
	{
		EXPECT_EQ(rgb(*L, 420, j).R, 88u);
		if (rgb(*L, 448, j).R != 88u) ++Sucias;
	}
	// Some columns may keep the bare joint colour, so a clear majority of the 512 is asked for and
	// not all of them.
	EXPECT_GT(Sucias, 400);
}

TEST(TexturasTest, LadrilloJointsAreBare)
{
	auto L = std::make_unique<LienzoDeTextura>();
	pintar_ladrillo(*L);
	// Joints take columns 0 to 4 of each 36 and rows 0 to 2 of each 20: (22, 10) is joint because
	// 22 % 20 = 2, while (3, 5) is skipped.
	for (int32_t i = 0; i < 512; ++i)
		for (int32_t j = 0; j < 512; ++j)
			if (j % 36 < 5 || i % 20 < 3)
			{
				const Rgb8 C = rgb(*L, i, j);
				ASSERT_TRUE(C.R == 65 && C.G == 28 && C.B == 18) << i << "," << j;
			}
}

TEST(TexturasTest, EveryPainterIsOpaqueRepeatableAndDistinct)
{
	std::vector<std::unique_ptr<LienzoDeTextura>> Lienzos;
	for (const Pintor& P : Pintores)
	{
		auto A = std::make_unique<LienzoDeTextura>(), B = std::make_unique<LienzoDeTextura>();
		P.Pintar(*A);
		P.Pintar(*B);
		EXPECT_EQ(std::memcmp(A->Datos(), B->Datos(), 512 * 512 * 4), 0) << P.Nombre;
		for (int32_t I = 0; I < 512 * 512; ++I) ASSERT_EQ(A->Datos()[I] >> 24, 0xFFu) << P.Nombre;
		// Each canvas is compared with those stored before it, so every pair is checked once.
		for (const auto& Otro : Lienzos) EXPECT_NE(std::memcmp(A->Datos(), Otro->Datos(), 512 * 512 * 4), 0) << P.Nombre;
		Lienzos.push_back(std::move(A));
	}
	// Bark: the fissures are the darkest pixels, down to (18, 10, 0) and never below.
	auto Corteza = std::make_unique<LienzoDeTextura>();
	pintar_rayas_22(*Corteza);
	uint32_t MinB = 255, MinR = 255;
	for (int32_t I = 0; I < 512 * 512; ++I)
	{
		MinB = std::min(MinB, Corteza->Datos()[I] & 0xFF);
		MinR = std::min(MinR, (Corteza->Datos()[I] >> 16) & 0xFF);
	}
	EXPECT_GE(MinR, 18u);
	EXPECT_LE(MinB, 10u);
}

TEST(TexturasTest, PaintedTexturesRoundTripThroughPng)
{
	const auto Carpeta = carpeta_temporal("mulvo_texturas");
	for (const Pintor& P : Pintores)
	{
		auto L = std::make_unique<LienzoDeTextura>();
		P.Pintar(*L);
		UTexture2D* T = L->CrearTextura(P.Nombre, true);
		ASSERT_NE(T, nullptr);
		ASSERT_EQ(T->GetSizeX(), 512);
		const FString Ruta((Carpeta / (std::string(P.Nombre) + ".png")).string());
		ASSERT_TRUE(FPng::Guardar(Ruta, T->Mip0().GetData(), 512, 512)) << P.Nombre;
		FImagenBGRA Leida;
		ASSERT_TRUE(FPng::Cargar(Ruta, Leida)) << P.Nombre;
		ASSERT_EQ(Leida.Ancho, 512);
		ASSERT_EQ(Leida.Alto, 512);
		EXPECT_EQ(Leida.Pixeles, T->Mip0()) << P.Nombre;
		// The image is read by column and row, the canvas by row and column, so both calls name
		// column 7 of row 5. Two different numbers are needed to reveal swapped axes.
		const FColor C = Leida.Pixel(7, 5);
		const uint32_t Pintado = L->Pixel(5, 7);
		EXPECT_EQ(C.R, (Pintado >> 16) & 0xFF);
		EXPECT_EQ(C.B, Pintado & 0xFF);
	}
	std::filesystem::remove_all(Carpeta);
}

TEST(TexturasTest, RealTexturesByName)
{
	EXPECT_EQ(nombre_de_textura_real("Granito", "D"), FString("T_Granito_D"));
	EXPECT_EQ(ruta_de_textura_real("Granito", "ORM"), FString("/Game/Real/Granito/T_Granito_ORM.T_Granito_ORM"));
	EXPECT_EQ(ruta_de_textura_real("", "N"), FString("/Game/Real//T__N.T__N"));
	// A name without an asset gives null, and so does an empty name.
	EXPECT_EQ(textura_real_de_superficie("Granito", "D"), nullptr);
	EXPECT_EQ(textura_real_de_superficie("", "D"), nullptr);

	// With the asset in the content folder it is found, and found once.
	const FString Antes = FPaths::ProjectContentDir();
	const auto Contenido = carpeta_temporal("mulvo_contenido");
	std::filesystem::create_directories(Contenido / "Real" / "Piedra");
	const uint8 Pixeles[8] = {10, 20, 30, 255, 40, 50, 60, 255};
	ASSERT_TRUE(FPng::Guardar(FString((Contenido / "Real" / "Piedra" / "T_Piedra_D.png").string()), Pixeles, 2, 1));
	ASSERT_TRUE(FPng::Guardar(FString((Contenido / "fuera.png").string()), Pixeles, 2, 1));
	FPaths::SetProjectContentDir(FString(Contenido.string()));
	UTexture2D* T = textura_real_de_superficie("Piedra", "D");
	ASSERT_NE(T, nullptr);
	EXPECT_EQ(T->GetSizeX(), 2);
	// Pixels are stored as blue, green, red, alpha, so byte 4 is the blue of the second pixel.
	EXPECT_EQ(T->Mip0()[4], 40);
	// The same pointer shows that a second lookup reuses the loaded texture.
	EXPECT_EQ(textura_real_de_superficie("Piedra", "D"), T);
	EXPECT_EQ(textura_real_de_superficie("Piedra", "N"), nullptr);
	// The path names an asset inside the content folder, never a file beside it.
	EXPECT_EQ(UTexture2D::CargarAsset("/Game/Real/../fuera.fuera"), nullptr);
	EXPECT_EQ(UTexture2D::CargarAsset("/Otro/fuera.fuera"), nullptr);
	FPaths::SetProjectContentDir(Antes);
	std::filesystem::remove_all(Contenido);
}
