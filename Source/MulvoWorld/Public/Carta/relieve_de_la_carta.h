#pragma once
// The map sheet's background: land coloured by height from green lowlands to
// white peaks, the sea in blues, and the land lit from one side so that slopes
// show. An RGBA picture of a few hundred pixels that the HUD stretches over
// the sheet; the minimap shares its colour blend.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct VistaDeCarta;

	struct ColorRGBA8
	{
		uint8_t R = 0, G = 0, B = 0, A = 255;
		friend bool operator==(const ColorRGBA8&, const ColorRGBA8&) = default;
	};

	// Each channel lround((b - a) t + a), t clamped to 0..1; opaque.
	ColorRGBA8 color_de_mapa(const uint8_t A[3], const uint8_t B[3], double T);
	// The colour of ground at a height in metres, before any shading.
	ColorRGBA8 color_de_altura(double Metros);

	// Colours a grid of heights in metres (row after row from the top) with the
	// side lighting; Escala turns the height step between neighbours into shade.
	void colorear_relieve(std::vector<uint8_t>& Salida, const std::vector<double>& Alturas, int32_t Columnas, int32_t Filas, double Escala);

	// The relief picture of a sheet W x H pixels, sampled on Columnas x Filas.
	void raster_de_la_carta(std::vector<uint8_t>& Salida, const VistaDeCarta& Vista, double Ancho, double Alto, int32_t Columnas, int32_t Filas);
}
