/*
 * Checks the cabin displays at two levels: the order in which PintarSiguiente redraws and copies
 * tiles, and the strokes of a single TeselaDePantalla. Lines, arcs, frames and text first gather
 * as coverage in the tile's canvas, and Volcar then blends that coverage into the picture in one
 * colour and empties the canvas. Fills and discs take their colour directly and need no pour.
 */
#include "Aviacion/pantallas_de_cabina.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr int32_t Lado = PantallasDeCabina::Lado;

	// Tiles are numbered by rows of four, so tile 5 is column 1 of row 1. The comparison goes line
	// by line because a tile's lines are not adjacent in the wider picture.
	bool TeselasIguales(const ImagenRGBA& I, int32_t A, int32_t B)
	{
		for (int32_t Y = 0; Y < Lado; ++Y)
			if (std::memcmp(I.Pixel((A % 4) * Lado, (A / 4) * Lado + Y), I.Pixel((B % 4) * Lado, (B / 4) * Lado + Y), size_t(Lado) * 4) != 0)
				return false;
		return true;
	}
}

TEST(PantallasDeCabinaTest, TheCycleRedrawsTheCaptainsDisplayEverySecondStep)
{
	PantallasDeCabina P;
	// Something in tiles 4 and 5 that only the copies can overwrite.
	for (int32_t Y = Lado; Y < 2 * Lado; ++Y) std::memset(P.imagen.Pixel(0, Y), 0x77, size_t(2 * Lado) * 4);
	std::map<int32_t, int32_t> Dibujadas;
	const EstadoDePantallas Estado;
	for (int I = 0; I < 10; ++I)
	{
		const std::vector<ZonaActualizada> Z = P.PintarSiguiente(Estado);
		ASSERT_FALSE(Z.empty());
		EXPECT_EQ(Z[0].lado, Lado);
		// Turns the zone's corner back into a tile number: (2 * Lado, Lado) gives 2 + 4 * 1 = 6.
		const int32_t T = Z[0].x / Lado + 4 * (Z[0].y / Lado);
		++Dibujadas[T];
		// The copies go with their source: tile 0 into 5, tile 1 into 4.
		ASSERT_EQ(Z.size(), T == 0 || T == 1 ? 2u : 1u);
		if (T == 0 || T == 1)
		{
			EXPECT_EQ(Z[1].x, T == 0 ? Lado : 0);
			EXPECT_EQ(Z[1].y, Lado);
		}
	}
	// Ten steps make a cycle: five for tile 0 and one for each of the other five drawn tiles.
	// Tiles 4 and 5 are missing because they are only copied.
	EXPECT_EQ(Dibujadas, (std::map<int32_t, int32_t>{{0, 5}, {1, 1}, {2, 1}, {3, 1}, {6, 1}, {7, 1}}));
	EXPECT_TRUE(TeselasIguales(P.imagen, 5, 0));
	EXPECT_TRUE(TeselasIguales(P.imagen, 4, 1));
	// This pixel is in tile 5, whose alpha was preset to 0x77, so 255 can only come from the copy.
	EXPECT_EQ(P.imagen.Pixel(Lado + 10, Lado + 10)[3], 255);
	EXPECT_EQ(P.turno, 0);
	const std::vector<ZonaActualizada> Once = P.PintarSiguiente(Estado);
	EXPECT_EQ(Once[0].x, 0);
	EXPECT_EQ(Once[0].y, 0);
}

TEST(PantallasDeCabinaTest, StrokesStayInsideTheirTileAndBlendClamped)
{
	// The tile under test is the middle one of three, so a stroke spilling over either side would
	// show in a neighbour.
	ImagenRGBA I(3 * Lado, Lado);
	TeselaDePantalla T(&I, Lado);
	T.origen_x = Lado;
	T.recorte_x1 = T.recorte_y1 = Lado - 1;
	// Coordinates count from the tile's own corner. This line runs past the right edge and the
	// next one starts 50 pixels before the left edge.
	T.Linea(300, 100, 600, 100, 6);
	T.Linea(-50, 200, 50, 200, 6);
	T.Volcar(paleta::Blanco);
	EXPECT_TRUE(T.lienzo.Vacio());
	EXPECT_EQ(I.Pixel(Lado + 300, 100)[0], 242); // 0.95 of 255
	EXPECT_EQ(I.Pixel(2 * Lado - 1, 100)[0], 242);
	EXPECT_EQ(I.Pixel(2 * Lado, 100)[0], 0);     // the next tile is untouched
	EXPECT_EQ(I.Pixel(2 * Lado + 50, 100)[3], 0);
	EXPECT_EQ(I.Pixel(Lado - 1, 200)[3], 0);     // nor the one before
	EXPECT_EQ(I.Pixel(Lado, 200)[3], 255);

	// Coverage above 1 blends as 1; a colour above 1 writes 255; an empty pour changes nothing.
	const std::vector<uint8_t> Antes = I.pixeles;
	T.Volcar(paleta::Rojo);
	EXPECT_EQ(I.pixeles, Antes);
	T.lienzo.Cobertura[10 + 10 * Lado] = 3.f;
	// The coverage was written without a stroke, so the dirty rectangle is set by hand to that one
	// pixel.
	T.lienzo.SucioX0 = T.lienzo.SucioY0 = 10, T.lienzo.SucioX1 = T.lienzo.SucioY1 = 10;
	T.Volcar({2.f, 0.5f, 0.f});
	EXPECT_EQ(I.Pixel(Lado + 10, 10)[0], 255);
	// 0.5 * 255 = 127.5 rounds up to 128.
	EXPECT_EQ(I.Pixel(Lado + 10, 10)[1], 128);
	EXPECT_EQ(T.lienzo.Cobertura[10 + 10 * Lado], 0.f);

	// Solid fills and discs respect the clip rectangle too.
	T.Recortar(0, 0, 99.5, 383);
	T.Rellenar(90, 300, 200, 310, paleta::Verde);
	EXPECT_EQ(I.Pixel(Lado + 99, 305)[1], 242);
	EXPECT_EQ(I.Pixel(Lado + 100, 305)[1], 242); // ceil(99.5) = 100 is inside
	EXPECT_EQ(I.Pixel(Lado + 101, 305)[3], 0);
	T.Disco(100, 340, 10, paleta::Cian);
	EXPECT_EQ(I.Pixel(Lado + 100, 340)[2], 242);
	// The disc reaches x = 110 by its radius, but the clip ends at 100.
	EXPECT_EQ(I.Pixel(Lado + 105, 340)[3], 0);
}

TEST(PantallasDeCabinaTest, TextArcsAndFramesGoThroughTheCanvas)
{
	ImagenRGBA I(Lado, Lado);
	TeselaDePantalla T(&I, Lado);
	T.recorte_x1 = T.recorte_y1 = Lado - 1;
	// Left-aligned text starts at x; right-aligned ends there.
	T.Texto("HH", 100, 50, 12, -1);
	EXPECT_GE(T.lienzo.SucioX0, 96);
	EXPECT_LE(T.lienzo.SucioX0, 100);
	// Pouring also resets the dirty box; otherwise the next check would measure both texts
	// together.
	T.Volcar(paleta::Blanco);
	T.Texto("HH", 100, 50, 12, 1);
	EXPECT_GE(T.lienzo.SucioX1, 100);
	EXPECT_LE(T.lienzo.SucioX1, 104);
	T.Volcar(paleta::Blanco);
	// A quarter arc from straight up to the right.
	T.Arco(200, 200, 50, 0, 90, 4);
	// Coverage is indexed x + y * Lado. The arc starts at (200, 150), above the centre, and ends
	// near (250, 200); (150, 200), on the left, is outside the quarter.
	EXPECT_GT(T.lienzo.Cobertura[200 + 150 * Lado], 0.9f);
	EXPECT_GT(T.lienzo.Cobertura[249 + 200 * Lado], 0.9f);
	EXPECT_EQ(T.lienzo.Cobertura[150 + 200 * Lado], 0.f);
	T.Volcar(paleta::Blanco);
	T.Marco(10, 10, 20, 20, 2);
	EXPECT_GT(T.lienzo.Cobertura[15 + 10 * Lado], 0.9f);
	// (15, 15) is inside the frame, which draws only its border.
	EXPECT_EQ(T.lienzo.Cobertura[15 + 15 * Lado], 0.f);
}
