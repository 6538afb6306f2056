/*
 * Paints texture canvases in code, either in one flat colour or as a surface pattern. Each pattern
 * hands pintar a rule that turns row i and column j into a colour. The rules hash coordinates
 * divided by a cell size, so all pixels of a cell share a tone, and a separate constant per layer
 * keeps the layers of a pattern apart. No pixel depends on another, and every pixel of the canvas
 * is overwritten.
 */
#include "Geo/texturas_de_superficie.h"

namespace mulvo::escena
{
	// Stores Color exactly as given, top byte included, whereas pintar forces that byte to 0xFF.
	LienzoDeTextura textura_lisa(uint32_t Color)
	{
		LienzoDeTextura L;
		for (int32_t F = 0; F < LienzoDeTextura::Lado; ++F)
			for (int32_t C = 0; C < LienzoDeTextura::Lado; ++C) L.Pixel(F, C) = Color;
		return L;
	}

	namespace
	{
		struct Rgb3
		{
			// Each channel must stay within 0 to 255: pintar shifts them into place without
			// masking, so a larger value would spill into its neighbour.
			uint32_t R, G, B;
		};

		// Gives 0 to 255. Callers usually pass the column before the row, the reverse of the (i,
		// j) order of the rules.
		uint32_t byte_de(uint32_t X, uint32_t Y, uint32_t S) { return hash_de_pixel(X, Y, S) & 0xFFu; }

		Rgb3 hacia(Rgb3 C, Rgb3 Hacia, uint32_t T) { return {mezcla(C.R, Hacia.R, T), mezcla(C.G, Hacia.G, T), mezcla(C.B, Hacia.B, T)}; }

		// One pass, rows outer and columns inner; every pixel opaque.
		template <typename F>
		void pintar(LienzoDeTextura& Lienzo, F&& Color)
		{
			for (uint32_t i = 0; i < uint32_t(LienzoDeTextura::Lado); ++i)
				for (uint32_t j = 0; j < uint32_t(LienzoDeTextura::Lado); ++j)
				{
					const Rgb3 C = Color(i, j);
					Lienzo.Pixel(int32_t(i), int32_t(j)) = 0xFF000000u | (C.R << 16) | (C.G << 8) | C.B;
				}
		}
	}

	void pintar_sillares(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			const uint32_t k = (i / 28 % 2) * 28 + j; // odd courses shifted by half a block
			Rgb3 C{88, 80, 70};
			// The first 3 columns and rows of each 56 by 28 block stay joint colour. At i = 40, j
			// = 30 the shift gives k = 58, and 58 % 56 = 2 falls in a joint.
			if (!(k % 56 < 3 || i % 28 < 3))
			{
				const uint32_t e = byte_de(k / 56, i / 28, 0x139B5BA7u);
				C = {mezcla(205, 175, e), mezcla(190, 160, e), mezcla(165, 135, e)};
				// Seven of the 256 byte values are multiples of 37, so only sparse specks change.
				if (byte_de(j, i, 0xAB7E9A69u) % 37 == 0) C = hacia(C, {90, 85, 75}, 80);
			}
			// Comes last so that the tint also covers the joints; its weight varies per pixel from
			// 0 to 85.
			if (i > 420) C = hacia(C, {115, 105, 90}, byte_de(j, i, 0xE3D4DE23u) / 3);
			return C;
		});
	}

	void pintar_ladrillo(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			// Cells are 36 by 20 with 5 joint columns and 3 joint rows, leaving a face of 31 by
			// 17.
			if (j % 36 < 5 || i % 20 < 3) return Rgb3{65, 28, 18};
			const uint32_t d = byte_de(j / 36, i / 20, 0x4361D92Bu);
			Rgb3 C{mezcla(155, 115, d), mezcla(52, 32, d), mezcla(38, 22, d)};
			// Joint rows have already returned, so this tints just rows 3 to 5 of each cell, a
			// strip along its upper edge.
			if (i % 20 < 6) C = hacia(C, {195, 85, 55}, 45);
			if (byte_de(j / 2, i / 2, 0xDB4517EDu) > 240) C.G = mezcla(C.G, 120, 60);
			return C;
		});
	}

	void pintar_moteado_20(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			// The three samples differ in shape: f makes dashes 4 wide, d makes upright streaks 10
			// high, and b makes 20 by 20 patches.
			const uint32_t f = byte_de(j / 4, i, 0xD2B551B7u);
			const uint32_t d = byte_de(j, i / 10, 0x9A5F0DFDu);
			const uint32_t b = byte_de(j / 20, i / 20, 0x32424CBFu);
			Rgb3 C{mezcla(145, 95, f), mezcla(100, 58, f), mezcla(55, 32, f)};
			if (b > 245) C = hacia(C, {70, 45, 25}, 100);
			// Quartering limits the weight to 63, so the streaks brighten the colour only faintly.
			const uint32_t u = d / 4;
			return Rgb3{mezcla(C.R, C.R + 18, u), mezcla(C.G, C.G + 12, u), mezcla(C.B, C.B + 8, u)};
		});
	}

	void pintar_rayas_22(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			const uint32_t t = byte_de(j / 2, i / 4, 0x32424CBFu);
			Rgb3 C{mezcla(95, 48, t), mezcla(62, 32, t), mezcla(38, 18, t)};
			const uint32_t o = (hash_de_pixel(i, 0, 0x7BB81CE5u) >> 3) % 32; // fissures jittered per row
			// The channels are unsigned, so the subtraction must not pass zero. The darkest base,
			// 48, 32, 18, becomes 18, 10, 0; taking any more from blue would wrap round to a huge
			// value.
			if ((o + j) % 22 < 3) C = {C.R - 30, C.G - 22, C.B - 18};
			return C;
		});
	}

	void pintar_vetas(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			const uint32_t c = byte_de(j, i, 0xF9EC0905u);
			const uint32_t d = byte_de(j / 5, i / 5, 0x29B28689u);
			const uint32_t e = byte_de(2 * j, i / 3, 0xC195C54Bu);
			// A quarter of the byte values give the dark gaps. The same c then sets the green, so
			// the gaps and the green grain come from one sample.
			if (c % 4 == 0) return Rgb3{18, 35, 12};
			Rgb3 C{mezcla(25, 75, d), mezcla(85, 175, c), mezcla(20, 55, d)};
			if (e > 230) C.G = mezcla(C.G, 220, 50);
			return C;
		});
	}

	void pintar_ruido_fino(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			const uint32_t c = byte_de(j, i, 0xB905FF15u);
			const uint32_t e = byte_de(j / 6, i / 6, 0xE8CC7C99u);
			Rgb3 C{mezcla(100, 150, c), mezcla(72, 115, e), mezcla(38, 58, c)};
			if ((3 * i + j) % 19 == 0) C.R += 22;
			return C;
		});
	}

	void pintar_moteado_4(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			const uint32_t c = byte_de(j, i / 8, 0x80AFBB5Bu);
			const uint32_t b = byte_de(j / 4, i / 4, 0x1892FA1Du);
			// Twenty of the 256 values pass, each colouring a whole 4 by 4 cell and hiding the
			// fine streaks there.
			if (b > 235) return Rgb3{120, 70, 40};
			return Rgb3{mezcla(135, 175, c), mezcla(140, 180, c), mezcla(145, 185, c)};
		});
	}

	void pintar_bandas_7(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			const uint32_t e = byte_de(j, i, 0x1892FA1Du);
			const uint32_t c = byte_de(j / 7, i / 7, 0xE03CB663u);
			const uint32_t h = byte_de(3 * j, i, 0x100333E7u);
			// Whole 7 by 7 cells with a low c, and thin diagonal lines every 53 columns, fall
			// through to the brown return at the end.
			if (c >= 35 && (7 * i + j) % 53 != 0)
			{
				Rgb3 C{mezcla(50, 95, c), mezcla(130, 195, e), mezcla(30, 58, e)};
				// Halving all three channels darkens the pixel while keeping its hue.
				if (h % 5 == 0) C = {C.R >> 1, C.G >> 1, C.B >> 1};
				return C;
			}
			return Rgb3{mezcla(115, 155, e), mezcla(90, 120, e), mezcla(48, 72, e)};
		});
	}

	void pintar_tablas(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			const uint32_t e = byte_de(j / 36, i / 8, 0xF653E145u);
			const uint32_t o = byte_de(j, i, 0x8E372007u);
			const uint32_t c = byte_de(j / 3, i / 5, 0xBDFD9D8Bu);
			const Rgb3 Madera{mezcla(120, 85, e), mezcla(90, 60, e), mezcla(50, 30, e)};
			const Rgb3 Pintura{mezcla(55, 90, o), mezcla(110, 145, e), mezcla(115, 140, o)};
			Rgb3 C;
			// The order of the tests matters: gaps between boards win, then bare wood, and c > 170
			// sees only 171 to 200, which gives a half-worn band around the bare spots.
			if (j % 36 < 3) C = {70, 55, 40};
			else if (c > 200 || i > 450 || o % 41 == 0) C = Madera;
			else if (c > 170) C = hacia(Madera, Pintura, 135);
			else C = Pintura;
			// Applied after the choice above, so gaps, wood and paint all fade alike in these
			// rows.
			if (i > 380) C = hacia(C, {140, 135, 120}, 40);
			return C;
		});
	}

	void pintar_moteado_8(LienzoDeTextura& Lienzo)
	{
		pintar(Lienzo, [](uint32_t i, uint32_t j) {
			const uint32_t e = byte_de(j / 4, i / 4, 0xC195C54Bu);
			const uint32_t h = byte_de(j, i, 0xF15C42CFu);
			const uint32_t c = byte_de(j / 8, i / 8, 0x893F8191u);
			// Red and green share the 4 by 4 sample while blue varies per pixel, which adds a fine
			// grain to the coarse mottling.
			Rgb3 C{mezcla(105, 155, e), mezcla(100, 148, e), mezcla(95, 140, h)};
			if (c > 230) C = hacia(C, {60, 58, 55}, 90);
			return C;
		});
	}
}
