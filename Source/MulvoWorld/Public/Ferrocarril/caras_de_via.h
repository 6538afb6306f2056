#pragma once
// The painted lineside faces of the railway (kilometre figures, speeds, signal
// names): one record per face to paint and the atlas that gives each distinct
// face a cell. The railway pass starts an empty atlas at every rebuild; the
// builders along the line fill it; the face painter turns it into a texture
// (8-bit BGRA, rows from the top) shown on flat plates mapped to the cells.
#include "Ferrocarril/mobiliario_de_estacion.h"
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// sRGB bytes (red, green, blue), written unchanged into the texture.
	using ColorDePintura = std::array<uint8_t, 3>;

	// A rectangle of a BGRA buffer to paint into: its first pixel, its size and the buffer's row length
	// in pixels. Pixel (j, i) has its centre at (j + 0.5, i + 0.5), y down; nothing outside it is written.
	struct CeldaDePintura
	{
		uint8_t* Pixeles = nullptr;
		int32_t Ancho = 0;
		int32_t Alto = 0;
		int32_t Fila = 0;

		uint8_t* Pixel(int32_t X, int32_t Y) const { return Pixeles + (size_t(Y) * size_t(Fila) + size_t(X)) * 4; }
	};

	struct CaraDeVia
	{
		uint8_t Tipo = 0;
		std::string Textos[4];
		uint8_t Marca = 0;

		// "kind|text0|text1|text2|text3|1 or 0".
		std::string Clave() const;
		// Paints the face into a cell Ancho x Alto pixels (the upper half of a cell for kinds 1 and 6).
		void Pintar(uint8_t* Primero, int32_t Ancho, int32_t Alto, int32_t Fila) const;
	};

	// The plate atlas of the track faces (2048 texels, cells of 128), with the faces and their keys.
	// Tipos holds each cell's kind, as the slot rule reads it.
	struct AtlasDeCarasDeVia : AtlasDePlacas
	{
		AtlasDeCarasDeVia() { Lado = 2048; }
		std::vector<CaraDeVia> Caras;          // in cell order
		std::map<std::string, int32_t> Indices; // face key -> cell

		// The face's cell, a new one for a new face; -1 when the face is new and the atlas full.
		int32_t Indice(const CaraDeVia& Cara);
		// Recuadro of the cell (a negative one as cell 0): half a texel in from its edges, kinds 1 and 6
		// only the upper half.
		RecuadroDeTextura Rectangulo(int32_t Celda) const;
		// Lado x Lado x 4 bytes, zero where no face is.
		std::vector<uint8_t> Pintar() const;
	};

	// Where the builders along a line put the faces with one text: the atlas and the plate mesh.
	struct DestinoDeCaras
	{
		AtlasDeCarasDeVia* Atlas = nullptr;
		geo::MallaGeo* Placas = nullptr;

		// A front-only plate of that kind and text at the position (cm), facing that way; none when the atlas is full.
		void Poner(uint8_t Tipo, const std::string& Texto, const geo::Vector3f& Posicion, const geo::Vector2f& Frente) const;
	};

	// A face plate (circle for kinds 3 and 5, diamond for 4, else a rectangle) of the kind's size, 0.6 cm
	// in front of the position along the facing; with both sides a mirrored copy behind, readable from there.
	void placa_de_cara(geo::MallaGeo& M, uint8_t Tipo, const RecuadroDeTextura& Recuadro, const geo::Vector3f& Posicion, const geo::Vector2f& Frente,
		bool DosCaras);

	// The painter's fill and shapes: each shape blends its colour by the coverage clamp(0.5 - d, 0, 1) of its
	// signed distance d at every pixel centre of the cell (negative inside).
	void pintar_fondo(const CeldaDePintura& C, const ColorDePintura& Color);
	void rellenar_rectangulo(const CeldaDePintura& C, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, const ColorDePintura& Color);
	void pintar_barra_horizontal(const CeldaDePintura& C, const ColorDePintura& Color, double MedioGrosor);
	void pintar_barra_vertical(const CeldaDePintura& C, const ColorDePintura& Color, double X, double Y0, double Y1, double MedioAncho);
	void pintar_cuadrado(const CeldaDePintura& C, const ColorDePintura& Color, double X, double Y, double MedioLado);
	void pintar_anillo(const CeldaDePintura& C, const ColorDePintura& Color, double Radio, double Grosor);
	void pintar_rombo(const CeldaDePintura& C, const ColorDePintura& Color, double Radio, double Grosor);
	void pintar_marco(const CeldaDePintura& C, const ColorDePintura& Color, double Unidad);
	void pintar_marco_ancho(const CeldaDePintura& C, const ColorDePintura& Color, double Unidad);
	void pintar_marco_fino(const CeldaDePintura& C, const ColorDePintura& Color, double Grosor);
	// Apex at (X, Y), 40 units long; Sentido +1 with the body below the apex (pointing up), -1 above it.
	void pintar_punta_de_flecha(const CeldaDePintura& C, const ColorDePintura& Color, double X, double Y, double Unidad, double Sentido);
	void pintar_triangulo_de_aviso(const CeldaDePintura& C, const ColorDePintura& Color);
	// A stripe falling 0.36 px per px to the right through (W/2, Y), ending Margen inside the sides.
	void pintar_franja_inclinada(const CeldaDePintura& C, const ColorDePintura& Color, double Y, double Margen);

	// A text in the stroke font centred on (X, Y), capitals Alto pixels high, shrunk to AnchoMaximo, blended
	// by coverage. Faces: always capitals, their own spacing. Signs: spacing 1.5, capitals when asked.
	void texto_en_cara(const CeldaDePintura& C, std::string_view Texto, const ColorDePintura& Color, double X, double Y, double Alto,
		double AnchoMaximo, double Grosor, double Anchura, double Espaciado);
	void texto_en_rotulo(const CeldaDePintura& C, std::string_view Texto, const ColorDePintura& Color, double X, double Y, double Alto,
		double AnchoMaximo, bool Mayusculas, double Grosor, double Anchura);
}

namespace mulvo::escena::ferrovia
{
	// A signal plate's lettering: one space after the first apostrophe ("E'2" reads "E' 2").
	std::string texto_de_placa_de_senal(const std::string& Nombre);
	// Stripes of an approach board from its text's first digit: 1 to 3, 3 for an empty text.
	int32_t franjas_de_aproximacion(const std::string& Texto);
}
