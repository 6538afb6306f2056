#pragma once
// The picture of an instrument panel as the simulation paints it, the squares of it that
// changed since the last upload, and how a coverage canvas is poured into it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct Lienzo;

	// 8-bit RGBA, row after row from the top; created filled with zero.
	struct ImagenRGBA
	{
		int32_t ancho = 0;
		int32_t alto = 0;
		std::vector<uint8_t> pixeles;

		ImagenRGBA() = default;
		ImagenRGBA(int32_t Ancho, int32_t Alto);
		uint8_t* Pixel(int32_t X, int32_t Y) { return &pixeles[(size_t(Y) * size_t(ancho) + size_t(X)) * 4]; }
		const uint8_t* Pixel(int32_t X, int32_t Y) const { return &pixeles[(size_t(Y) * size_t(ancho) + size_t(X)) * 4]; }
	};

	// The image a cockpit paints its panel or screens into and the aircraft uploads to its panel
	// texture, square by changed square.
	struct LienzoDePanel : ImagenRGBA
	{
		using ImagenRGBA::ImagenRGBA;
	};

	// A window on 8-bit RGBA pixels owned elsewhere: Paso pixels from one row to the next.
	struct VistaDeImagen
	{
		uint8_t* pixeles = nullptr;
		int32_t ancho = 0;
		int32_t alto = 0;
		int32_t paso = 0;

		// Columns X0..X1-1 and rows Y0..Y1-1, clipped to the view, in a solid colour given as
		// blue, green, red bytes; written red, green, blue, alpha 255.
		void Rellenar(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, const uint8_t ColorBGR[3]);
	};
}

namespace mulvo::escena::aviacion
{
	// One redrawn square of the panel picture.
	struct ZonaActualizada
	{
		int32_t x = 0, y = 0, lado = 0;
	};

	// Display colours are linear fractions scaled by 255 straight into the bytes.
	struct ColorDePantalla
	{
		float R = 0, G = 0, B = 0;
	};

	// Canvas pixel (x, y) is image pixel (x + OrigenX, y + OrigenY); only canvas pixels inside
	// the inclusive clip rectangle are written. Blends the colour by min(coverage, 1), alpha
	// 255, then empties the canvas over its whole dirty rectangle.
	// Blends the colour over an RGBA pixel by K (0-1); the pixel becomes opaque.
	void mezclar_en_pixel(uint8_t* P, const ColorDePantalla& Color, double K);

	void verter_lienzo(ImagenRGBA& Imagen, Lienzo& Lienzo, int32_t OrigenX, int32_t OrigenY, int32_t RecorteX0, int32_t RecorteY0,
	                   int32_t RecorteX1, int32_t RecorteY1, const ColorDePantalla& Color);
}
