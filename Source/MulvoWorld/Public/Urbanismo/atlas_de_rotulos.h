#pragma once
// The signboard atlas of one sign component: the distinct designs of its signs packed pixel
// by pixel with a 4 px gutter into the smallest square of 128 ... 4096 that holds them, and
// each design's face painted from its look: background, border, pictogram and stroke
// lettering. Plain code on plain buffers, so the painting runs on a pool thread.
#include "Geo/rotulos.h"
#include "Texto/lienzo.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct AtlasDeRotulos
	{
		std::vector<DisenoDeRotulo> Disenos;           // distinct designs, in order of first appearance
		std::map<std::string, int32_t> Indices;        // key text -> index in Disenos
		int32_t Lado = 128;                            // px, a power of two from 128 to 4096
		std::vector<std::pair<int32_t, int32_t>> Posiciones; // top-left pixel of each face, (-1, -1) without a place

		// Shelf packing in index order, the side doubling from 128 until every face has its place
		// or the side is 4096; at 4096 the faces that find none stay without.
		void Empaquetar();
		// Lado x Lado x 4 bytes (rows from the top, R G B A): every placed face with its gutter
		// filled from the face's nearest pixel; the rest transparent black.
		std::vector<uint8_t> Pintar() const;
	};

	// The index of the design's face, adding it when its key is new.
	int32_t indice_de_rotulo(AtlasDeRotulos& Atlas, const DisenoDeRotulo& Diseno);

	// Where a face's parts go, in pixels of the face (y down).
	struct LineaDeRotulo
	{
		bool Hay = false;
		double Y = 0;    // centre of the line
		double Alto = 0; // glyph height
	};
	struct DisposicionDeRotulo
	{
		int32_t Borde = 2; // the border unit o
		double Izquierda = 0, Derecha = 0, Arriba = 0, Abajo = 0; // the text box once the pictogram took its room
		bool Pictograma = false;
		double PictogramaX = 0, PictogramaY = 0, PictogramaTamano = 0;
		bool Disco = false;
		LineaDeRotulo Texto, Subtexto;
	};
	DisposicionDeRotulo disposicion_de_rotulo(const DisenoDeRotulo& Diseno);

	// Paints the design's face into the atlas (RGBA8, rows of Lado px) at (X0, Y0); every write
	// clipped to the face and the atlas.
	void pintar_rotulo(const DisenoDeRotulo& Diseno, std::vector<uint8_t>& Atlas, int32_t Lado, int32_t X0, int32_t Y0);

	// The face being painted: the atlas and the face's rectangle in it.
	struct CaraEnAtlas
	{
		std::vector<uint8_t>* Imagen = nullptr;
		int32_t Lado = 0;
		int32_t X0 = 0, Y0 = 0, Ancho = 0, Alto = 0;
	};
	// Pours a face-sized coverage raster in that colour, shifted by (Dx, Dy), at that opacity;
	// integer blending, the raster itself unchanged.
	void componer_lienzo(const CaraEnAtlas& Cara, const Lienzo& Raster, const uint8_t Color[3], int32_t Dx, int32_t Dy, float Opacidad);
	// A rectangular ring Grosor px wide, Margen px in from the face's edges; nothing when 2 Margen >= height.
	void marco_de_rotulo(const CaraEnAtlas& Cara, int32_t Margen, int32_t Grosor, const uint8_t Color[3]);
}
