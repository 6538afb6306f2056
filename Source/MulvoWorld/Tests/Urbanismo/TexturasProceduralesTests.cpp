/*
 * Checks surface painting at two levels: 512 x 512 canvases compared pixel by pixel, and the
 * engine textures built from such pixels, compared by name, settings and mip bytes. Canvas pixels
 * are packed with alpha in the top byte, then red, green and blue, while texture bytes run blue,
 * green, red, alpha. Textures are cached by kind across calls, so the tests mark one as garbage
 * when they need it built again.
 */
#include "Urbanismo/texturas_procedurales.h"

#include "Render/Texture.h"
#include "Urbanismo/texturas_y_perfiles.h"

#include <gtest/gtest.h>

#include <thread>

#include <cmath>
#include <cstring>
#include <memory>

using namespace mulvo::escena;

namespace
{
	struct Rgba { uint32_t R, G, B, A; };
	// The alpha shift needs no mask because P is unsigned and only its top eight bits remain:
	// 0xFF808080 gives 128, 128, 128, 255.
	Rgba De(uint32_t P) { return {(P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF, P >> 24}; }
	// An exact match, alpha included, so asphalt grain of a nearly equal colour is not taken for a
	// line.
	bool EsCentro(uint32_t P) { return P == 0xFFE1E1DAu; }
	bool EsBorde(uint32_t P) { return P == 0xFFD7D7CDu; }
}

TEST(TexturasProceduralesTest, GlassIsAPartlyClearGradient)
{
	auto L = std::make_unique<LienzoDeTextura>(textura_lisa(0xFF808080u));
	pintar_superficie(8, *L);
	// The first and last pixels hold the gradient's two ends. Alpha 200 also shows that painting
	// replaces the opaque 255 the canvas started with.
	const struct { int32_t Fila, Columna; Rgba Esperado; } Casos[] = {
		{0, 0, {80, 123, 170, 200}},
		{511, 511, {105, 157, 221, 200}},
	};
	for (const auto& C : Casos)
	{
		const Rgba P = De(L->Pixel(C.Fila, C.Columna));
		EXPECT_EQ(P.R, C.Esperado.R);
		EXPECT_EQ(P.G, C.Esperado.G);
		EXPECT_EQ(P.B, C.Esperado.B);
		EXPECT_EQ(P.A, C.Esperado.A);
	}
	// A kind above 20 leaves the canvas as it was.
	auto G = std::make_unique<LienzoDeTextura>(textura_lisa(0xFF808080u));
	pintar_superficie(21, *G);
	// ASSERT stops at the first changed pixel, where EXPECT could report 262144 failures.
	for (int32_t I = 0; I < 512 * 512; ++I) ASSERT_EQ(G->Datos()[I], 0xFF808080u);
}

TEST(TexturasProceduralesTest, AsphaltMarkingsDashTheCentreAndLineTheEdges)
{
	auto L = std::make_unique<LienzoDeTextura>();
	pintar_asfalto(*L, true);
	// Dashes of 48 rows from row 0, gaps of 48.
	const struct { int32_t Fila; bool Raya; } Filas[] = {{0, true}, {47, true}, {48, false}, {95, false}, {96, true}, {144, false}, {511, true}};
	// A dash and its gap repeat every 96 rows, so row 144 = 96 + 48 opens the second gap. Row 511
	// = 5 x 96 + 31 is still painted: the canvas ends 32 rows into its sixth dash.
	for (const auto& F : Filas) EXPECT_EQ(EsCentro(L->Pixel(F.Fila, 256)), F.Raya) << F.Fila;
	for (int32_t Y = 0; Y < 512; ++Y)
	{
		// Columns 251 and 261 bound the centre line and 7/8 and 503/504 the edge lines. Each is
		// tested on every row, so a line that widens or shifts partway down fails too.
		ASSERT_FALSE(EsCentro(L->Pixel(Y, 251))) << Y;
		ASSERT_FALSE(EsCentro(L->Pixel(Y, 261))) << Y;
		ASSERT_TRUE(EsBorde(L->Pixel(Y, 7))) << Y;
		ASSERT_TRUE(EsBorde(L->Pixel(Y, 504))) << Y;
		ASSERT_FALSE(EsBorde(L->Pixel(Y, 8))) << Y;
		ASSERT_FALSE(EsBorde(L->Pixel(Y, 503))) << Y;
	}
	// Without markings no pixel is a line, and the grain is what the marked one has off the lines.
	auto S = std::make_unique<LienzoDeTextura>();
	pintar_asfalto(*S, false);
	for (int32_t Y = 0; Y < 512; ++Y)
		for (int32_t X = 0; X < 512; ++X)
		{
			ASSERT_FALSE(EsCentro(S->Pixel(Y, X)) || EsBorde(S->Pixel(Y, X)));
			// Columns 252 to 260 are skipped on every row, the gaps between dashes included.
			// Equality elsewhere means the grain must not depend on the markings flag.
			if (X >= 8 && X <= 503 && (X < 252 || X > 260)) { ASSERT_EQ(S->Pixel(Y, X), L->Pixel(Y, X)); }
		}
}

TEST(TexturasProceduralesTest, LuminanceOfAsphaltLeavesOutTheMarkings)
{
	auto S = std::make_unique<LienzoDeTextura>(textura_lisa(0xFF808080u));
	pintar_asfalto(*S, false);
	double Suma = 0;
	// Decodes an sRGB byte to linear light, since the luminance weights apply to linear values:
	// 128 becomes about 0.216, not 0.502.
	const auto Lin = [](uint32_t C) {
		const double V = C / 255.0;
		return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
	};
	for (int32_t I = 0; I < 512 * 512; ++I)
	{
		const Rgba P = De(S->Datos()[I]);
		Suma += 0.2126 * Lin(P.R) + 0.7152 * Lin(P.G) + 0.0722 * Lin(P.B);
	}
	// The sum stays in double over all 262144 pixels and is narrowed once, keeping rounding within
	// EXPECT_FLOAT_EQ's few units in the last place.
	const float Esperada = float(Suma / (512.0 * 512.0));
	EXPECT_FLOAT_EQ(luminancia_de_superficie(2), Esperada);
	EXPECT_EQ(luminancia_de_superficie(2), luminancia_de_superficie(2));
	// The white lines would brighten it.
	EXPECT_LT(Esperada, 0.06f);
	EXPECT_EQ(luminancia_de_superficie(21), 0.f);
	for (uint8_t T = 0; T < TiposDeSuperficie; ++T) EXPECT_GT(luminancia_de_superficie(T), 0.f) << int(T);
}

TEST(TexturasProceduralesTest, TexturesOfAKindAreNamedCachedAndSettled)
{
	UTexture2D* Albedo = textura_de_color_de_superficie(1);
	UTexture2D* Normal = textura_normal_de_superficie(1);
	ASSERT_NE(Albedo, nullptr);
	ASSERT_NE(Normal, nullptr);
	EXPECT_EQ(Albedo->GetName(), FString("T_Mulvo_Teja"));
	EXPECT_EQ(Normal->GetName(), FString("T_Mulvo_Teja_N"));
	EXPECT_TRUE(Albedo->SRGB);
	EXPECT_FALSE(Normal->SRGB);
	EXPECT_EQ(Normal->CompressionSettings, TC_Normalmap);
	EXPECT_EQ(Albedo->AddressX, TA_Wrap);
	EXPECT_EQ(Albedo->Filter, TF_Bilinear);
	EXPECT_EQ(textura_de_color_de_superficie(1), Albedo);
	// A collected texture is painted again under the same name.
	Albedo->MarkAsGarbage();
	// The old texture's pixels are still read below, so no collection may run between the mark and
	// that comparison.
	UTexture2D* Otra = textura_de_color_de_superficie(1);
	ASSERT_NE(Otra, Albedo);
	EXPECT_EQ(Otra->GetName(), FString("T_Mulvo_Teja"));
	EXPECT_EQ(std::memcmp(Otra->Mip0().GetData(), Albedo->Mip0().GetData(), 512 * 512 * 4), 0);
	// Nothing for a kind above 20, and nothing is made for it.
	const int32 Antes = FTablaDeObjetos::NumVivos();
	EXPECT_EQ(textura_de_color_de_superficie(21), nullptr);
	EXPECT_EQ(textura_normal_de_superficie(21), nullptr);
	EXPECT_EQ(FTablaDeObjetos::NumVivos(), Antes);
	// The name lookup has a fallback, so getting a name does not mean that the kind has a texture.
	EXPECT_STREQ(textura_de_superficie(21), "T_Mulvo_Gen");
}

// Painted ahead on a worker (as a town's sections are prepared), a kind's textures are the
// same pixels as painted on the spot; the later call only takes them.
TEST(TexturasProceduralesTest, TexturesPaintedAheadOnAWorkerAreTheSame)
{
	std::thread Obrero([] { adelantar_texturas_de_superficie(18); });
	// Joining first orders the worker's painting before every later call; the test does not cover
	// simultaneous use.
	Obrero.join();
	adelantar_texturas_de_superficie(18); // once per run: nothing more
	adelantar_texturas_de_superficie(21); // no such kind
	UTexture2D* Albedo = textura_de_color_de_superficie(18);
	UTexture2D* Normal = textura_normal_de_superficie(18);
	ASSERT_NE(Albedo, nullptr);
	ASSERT_NE(Normal, nullptr);
	// Marking both forces a second pair to be built, which is then compared with the pair
	// requested after the worker ran.
	Albedo->MarkAsGarbage();
	Normal->MarkAsGarbage();
	UTexture2D* OtroAlbedo = textura_de_color_de_superficie(18);
	UTexture2D* OtraNormal = textura_normal_de_superficie(18);
	ASSERT_NE(OtroAlbedo, Albedo);
	EXPECT_EQ(std::memcmp(OtroAlbedo->Mip0().GetData(), Albedo->Mip0().GetData(), 512 * 512 * 4), 0);
	EXPECT_EQ(std::memcmp(OtraNormal->Mip0().GetData(), Normal->Mip0().GetData(), 512 * 512 * 4), 0);
	EXPECT_EQ(Normal->GetName(), FString("T_Mulvo_Adoquin_N"));
	EXPECT_FALSE(Normal->SRGB);
}

TEST(TexturasProceduralesTest, MarkingsOverlayIsTransparentOffTheLines)
{
	UTexture2D* M = textura_de_marcas_viales();
	ASSERT_NE(M, nullptr);
	EXPECT_EQ(M->GetName(), FString("T_Mulvo_MarcasViales"));
	EXPECT_EQ(textura_de_marcas_viales(), M);
	// Four bytes a pixel with alpha last: row 48, column 256 reads byte (48 x 512 + 256) x 4 + 3 =
	// 99331.
	const auto Alfa = [&](int32_t Y, int32_t X) { return M->Mip0()[size_t(Y * 512 + X) * 4 + 3]; };
	EXPECT_EQ(Alfa(48, 256), 0);
	EXPECT_EQ(Alfa(0, 256), 255);
	EXPECT_EQ(Alfa(300, 3), 255);
	EXPECT_EQ(Alfa(300, 100), 0);
}

TEST(TexturasProceduralesTest, NormalsOfAFlatCanvasPointStraightOut)
{
	std::vector<uint8_t> Plano(512 * 512, 90);
	auto N = std::make_unique<LienzoDeTextura>(pintar_normales(Plano, 1.4f));
	// Without a slope the strength 1.4 has no effect: red and green sit at the midpoint 127 and
	// blue is full.
	EXPECT_EQ(N->Pixel(0, 0), 0xFF7F7FFFu);
	// A step up to the right tilts the normal to the left, wrapping at the edge.
	Plano[size_t(10) * 512 + 0] = 255;
	*N = pintar_normales(Plano, 1.f);
	// Column 511 has the raised column 0 as its right neighbour only through wrapping, so red
	// drops below the midpoint. Column 1 has it on the left and tilts the other way.
	EXPECT_LT(De(N->Pixel(10, 511)).R, 127u);
	EXPECT_GT(De(N->Pixel(10, 1)).R, 127u);
}

TEST(TexturasProceduralesTest, MipChainBecomesATextureWithEveryLevel)
{
	std::vector<uint8_t> Nivel0(256 * 256 * 4);
	for (size_t I = 0; I < Nivel0.size(); I += 4) Nivel0[I] = 200, Nivel0[I + 1] = 100, Nivel0[I + 2] = 10, Nivel0[I + 3] = 255;
	const auto Cadena = cadena_de_mips(Nivel0, 256);
	// Halving 256 down to 1 gives nine levels, the last a single four-byte pixel.
	ASSERT_EQ(Cadena.size(), 9u);
	EXPECT_EQ(Cadena.back().size(), 4u);
	UTexture2D* T = textura_desde_mips(Cadena, 256);
	ASSERT_NE(T, nullptr);
	EXPECT_EQ(T->GetNumMips(), 9);
	// Asserted because the bytes of this level are indexed next. The image is one flat colour, so
	// averaging leaves its values intact down to here.
	ASSERT_EQ(T->Mip(8).Num(), 4);
	// Red first in the chain, blue first in the texture.
	EXPECT_EQ(T->Mip(8)[0], 10);
	EXPECT_EQ(T->Mip(8)[2], 200);
	EXPECT_EQ(T->Mip0()[0], 10);
	EXPECT_TRUE(T->SRGB);
	EXPECT_EQ(T->Filter, TF_Trilinear);
	EXPECT_EQ(T->AddressY, TA_Clamp);
	// The rounded mean of 2 x 2.
	std::vector<uint8_t> Cuatro = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
	// Four pixels of 0, 1, 1 and 1 per channel tell rounding from truncation: 3 >> 2 would give 0.
	const auto Dos = cadena_de_mips(Cuatro, 2);
	ASSERT_EQ(Dos.size(), 2u);
	EXPECT_EQ(Dos[1][0], 1); // (0 + 1 + 1 + 1 + 2) >> 2
	// A 1 x 1 image is already the last level, so nothing is added.
	EXPECT_EQ(cadena_de_mips({1, 2, 3, 4}, 1).size(), 1u);
}
