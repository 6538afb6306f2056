#pragma once
// The stroke font: every glyph is a few polylines in a small grid, and a text is laid
// out as straight segments in glyph units (baseline y = 0, x-height 4, capitals 6,
// descenders -2, y up). Cockpit displays, station boards, premises and road signs all
// letter with this one font.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct EstiloDeTrazos
	{
		double Grosor = 1;      // stroke thickness in glyph units; read by the painters only
		double Inclinacion = 0; // shear: x becomes x * Anchura + (y - 3) * Inclinacion
		double Anchura = 1;     // horizontal scale
		double Espaciado = 0;   // extra advance between characters, before Anchura
		bool Remates = false;   // serifs on the near-vertical strokes
		bool Mayusculas = false;
		bool AcentosEnMayusculas = false;
		bool Contorno = false;  // painters: thinner strokes and a haloed copy in a second canvas
	};

	struct PuntoDeTrazo
	{
		double X = 0, Y = 0;
	};

	struct SegmentoDeTrazo
	{
		PuntoDeTrazo Desde, Hasta;
	};

	struct TextoEnTrazos
	{
		// Per character: its glyph's segments, then its accent, then its serifs.
		std::vector<SegmentoDeTrazo> Segmentos;
		double Ancho = 0; // advance width of the whole text, after Anchura

		// Appends the segments of a glyph string ("x,y x,y|x,y ..."), every x moved by X.
		void AnadirGlifo(std::string_view Glifo, double X);
		// Horizontal serifs at the ends of the near-vertical strokes from segment Desde on,
		// appended after everything else.
		void AnadirSerifas(uint64_t Desde);
		// The same step under the name the sign painters use.
		void AnadirRemates(size_t Desde) { AnadirSerifas(uint64_t(Desde)); }
	};

	// The font's two glyph tables, one glyph string per code below 128 (empty: no glyph): the
	// capitals set and the full set, which falls back on the capitals for the codes it lacks.
	struct FuenteDeTrazos
	{
		std::array<std::string_view, 128> Rotulo;
		std::array<std::string_view, 128> Texto;
	};

	// One entry per character shown: low byte the glyph code, high byte 1 for an acute accent.
	std::vector<uint16_t> codigos_de_glifo(std::string_view texto, bool mayusculas, bool acentos_en_mayusculas);
	// The full set: lowercase, punctuation and codes 2 to 6; every other code as the capitals set.
	std::string_view glifo_de_texto(uint8_t Codigo);
	// The capitals set: digits, A to Z, arrows, Ñ (code 1) and € (code 2), all in a 4-unit cell.
	std::string_view glifo_de_rotulo(uint8_t Codigo);
	// The capitals set under the name the road-sign painters look it up by.
	std::string_view glifo_de_trazos(uint8_t Codigo);
	// Lays out a UTF-8 text; its left ink edge at x = 0.
	TextoEnTrazos trazar_texto(std::string_view Texto, const EstiloDeTrazos& Estilo);
}
