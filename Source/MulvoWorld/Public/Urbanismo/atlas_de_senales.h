#pragma once
// The sign faces of one road cell share one texture of at most 2048 x 2048
// pixels cut into cells of 128: each distinct face gets a block of whole cells
// after its proportions, packed in shelves; when a new face does not fit, the
// blocks are made smaller.
#include "RedVial/forma_de_senal.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	inline constexpr int32_t CeldaDeAtlas = 128; // px
	inline constexpr int32_t LadoMaximoDeAtlas = 2048;

	// One face: a sign kind with its texts (for a direction panel its "CARTEL|" description).
	struct EntradaDeAtlas
	{
		uint8_t Tipo = 0;
		uint8_t Estilo = 0;
		std::string Texto;
		std::string Texto2;

		// "Tipo/Estilo/Texto/Texto2": faces with the same key share a block.
		std::string Clave() const;
		friend bool operator==(const EntradaDeAtlas&, const EntradaDeAtlas&) = default;
	};

	// A cell position in the atlas packed in 64 bits, x (across the shelf) in the low half.
	constexpr uint64_t posicion_de_atlas(int32_t X, int32_t Y) { return (uint64_t(uint32_t(Y)) << 32) | uint32_t(X); }
	constexpr int32_t x_de_atlas(uint64_t P) { return int32_t(uint32_t(P)); }
	constexpr int32_t y_de_atlas(uint64_t P) { return int32_t(uint32_t(P >> 32)); }

	struct Atlas
	{
		std::vector<EntradaDeAtlas> Entradas; // in the order they were added
		std::vector<int32_t> Columnas;        // block width of each entry, cells
		std::vector<int32_t> Filas;           // block height of each entry, cells
		std::map<std::string, int32_t> Indices;

		// The entry's block index (the existing one for a known key), or -1 when the atlas cannot
		// hold it even at one cell per face or the face has no plate (a direction panel of no
		// size); a refused face leaves the atlas as it was. Each face is sized by its plate
		// (medida_de_rotulo): a panel as composed, a lettered sign by its text.
		int32_t Anadir(const EntradaDeAtlas& Entrada);
		// One position per entry in order on a square of Lado / 128 cells, or nothing when the
		// blocks do not all fit (or there are none).
		std::vector<uint64_t> ColocarEnFilas(int32_t Lado) const;
	};

	// A "CARTEL|" description text (longer than 6 characters).
	bool es_texto_de_cartel(std::string_view Texto);

	struct BloqueDeAtlas
	{
		int32_t Columnas = 1;
		int32_t Filas = 1;
	};
	// A direction panel's block: its size x 260 / Tamano in cells, less 0.15, rounded up;
	// 1 to 8 across and 1 to 4 down.
	BloqueDeAtlas bloque_de_panel(const FormaDeSenal& Medida, double Tamano);
	// Any other face: one row, width over height rounded (halves away from zero), 1 to 8.
	BloqueDeAtlas bloque_de_placa(const FormaDeSenal& Medida);
}
