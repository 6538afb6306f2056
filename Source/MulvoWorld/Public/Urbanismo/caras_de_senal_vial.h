#pragma once
// The road-sign atlas of a road cell painted: its side, the lettering of road signs in the
// stroke font with fixed advances, and each face shaded from its kind, plate outline, road
// colour and texts (direction panels element by element from their composed panel).
#include "Urbanismo/atlas_de_senales.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// A text laid out on a face: segments (x0, y0, x1, y1) in the face's unit square, half the
	// stroke width in units of the face's height, the box (strokes included) and the aspect the
	// u coordinates were divided by. All zero for an empty text.
	struct LetreroDeSenal
	{
		std::vector<std::array<double, 4>> Trazos;
		double MedioGrosor = 0;
		double Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
		double Aspecto = 1;
	};

	// The first side of 128, 256, ... 2048 at which ColocarEnFilas places every face; 2048 when none does.
	int32_t lado_de_atlas(const Atlas& Atlas);
	// Side x side x 4 bytes, each placed face painted into its block; a face without a place
	// (the blocks do not fit even at 2048) is left unpainted.
	std::vector<uint8_t> pintar_atlas_de_senales(const Atlas& Atlas);

	// A text already in the sign codes laid out with the road-sign advances, in glyph units.
	std::vector<std::array<double, 4>> trazos_de_senal(const std::string& Texto);
	// The text centred on (U, V) (v up), letters Alto of the face's height, shrunk to AnchoMaximo.
	LetreroDeSenal rotular_senal(std::string_view Texto, double U, double V, double Alto, double AnchoMaximo, double Grosor, double Aspecto);
	// The rows of a plain-text panel, fields split at "|", the last one right-aligned.
	LetreroDeSenal filas_de_direccion(std::string_view Texto);

	struct ColorRgb
	{
		double R = 0, G = 0, B = 0; // sRGB 0-255
	};
	// The face's colour at (U, V) with its laid-out texts A and B and the plate's aspect K.
	ColorRgb color_de_senal(const EntradaDeAtlas& Cara, const LetreroDeSenal& A, const LetreroDeSenal& B, double K, double U, double V);
	// Paints the face into its rectangle of the atlas (RGBA8, rows of Lado px).
	void pintar_senal(const EntradaDeAtlas& Cara, std::vector<uint8_t>& Imagen, int32_t Lado, int32_t X0, int32_t Y0, int32_t Ancho,
	                  int32_t Alto);
}
