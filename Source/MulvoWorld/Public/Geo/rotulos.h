#pragma once
// Sign lines: a sign's content placed in the world with the pixel size of
// its texture, and the text element of a sign drawing.
#include "Geo/vectores.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// Sign kinds, the value of a sign's kind byte; 7 and 8 are boards with preset or caller colours.
	enum class TipoDeRotulo : uint8_t
	{
		Comercio = 0,
		Banderola = 1,
		Placa = 2,
		Numero = 3,
		Institucion = 4,
		Empresa = 5,
		Anuncio = 6,
		ColoresFijos = 7,
		ColoresDados = 8,
	};

	// Sign kinds: 0 "comercio", 1 "banderola", 2 "placa", 3 "numero", 4 "institucion", 5 "empresa", 6 "anuncio".
	struct FichaDeRotulo
	{
		uint8_t Clase = 0;      // the sign kind
		uint8_t Epoca = 0;      // era of the sign's design, 0 to 5
		uint8_t Soporte = 0;    // board style
		uint8_t Variante = 0;   // colour variant within the style
		uint8_t Pictograma = 0; // 0 draws none
		std::string Texto;
		std::string Linea2;
		int32_t AnchoPx = 256;
		int32_t AltoPx = 64;
		uint8_t ColoresPropios[7] = {}; // two sRGB colours of the caller, used when [6] is not 0

		// The caller's two colours as the signboard styles read them.
		std::array<uint8_t, 3> ColorPropioA() const { return {ColoresPropios[0], ColoresPropios[1], ColoresPropios[2]}; }
		std::array<uint8_t, 3> ColorPropioB() const { return {ColoresPropios[3], ColoresPropios[4], ColoresPropios[5]}; }
		// The kind byte as the signboard builder groups its signs.
		TipoDeRotulo ClaseDeRotulo() const { return TipoDeRotulo(Clase); }
	};
	// The town and building builders call the same record by this name.
	using DescripcionDeRotulo = FichaDeRotulo;

	// A sign's content as the signboard painter reads it: everything that decides its painted
	// face. Two signs with equal designs (equal Clave) share one face of the atlas.
	struct DisenoDeRotulo : FichaDeRotulo
	{
		DisenoDeRotulo() = default;
		DisenoDeRotulo(const FichaDeRotulo& Ficha) : FichaDeRotulo(Ficha) {}
		DisenoDeRotulo(FichaDeRotulo&& Ficha) : FichaDeRotulo(std::move(Ficha)) {}

		TipoDeRotulo Tipo() const { return TipoDeRotulo(Clase); }
		uint8_t Acabado() const { return Soporte; } // the style family of the painter
		uint8_t Matiz() const { return Variante; }  // the colour pick within it
		const std::string& Subtexto() const { return Linea2; }
		// The key text: 'A' + kind, era, finish and (colour pick mod 26), the pictogram in
		// decimal, "|" text "|" second line "|", "WxH", and, when the caller's colours are on
		// (ColoresPropios[6]), "#" and each of their six bytes.
		std::string Clave() const;
	};

	struct RotuloDeTexto
	{
		DisenoDeRotulo Ficha;
		geo::Vector3f Posicion;  // in the frame of the mesh or actor that carries the sign
		geo::Vector3f Direccion; // where the face looks
		float Ancho = 0;         // engine units
		float Alto = 0;
		bool DosCaras = false;   // a second face looks the opposite way

		// The content and the flag as the signboard meshes read them.
		const DisenoDeRotulo& Diseno() const { return Ficha; }
		bool DobleCara() const { return DosCaras; }
	};

	// Lettering colour, 0 ... 255 per channel.
	struct ColorDeCartel
	{
		double R = 244, G = 244, B = 240;
	};

	struct PuntoDeCartel
	{
		double X = 0, Y = 0;
	};

	// One element of a sign drawing; kind 5 is a line of text.
	struct ElementoDeCartel
	{
		uint8_t Tipo = 0;
		ColorDeCartel Color;
		double X0 = 0, Y0 = 0;
		double X1 = 0, Y1 = 0;
		double Radio = 0;
		double Grosor = 0;
		std::vector<PuntoDeCartel> Puntos;
		std::string Texto;
		double AltoDeLetra = 0;
	};

	// Sizes the sign's texture (at most 2 px per unit, 1000 x 192 px, multiples of 4, at
	// least 16) and moves the content in; the moved-from content is left empty.
	void rotulo_de_texto(RotuloDeTexto& Rotulo, FichaDeRotulo&& Ficha, const geo::Vector3f& Posicion, const geo::Vector3f& Direccion,
	                     float Ancho, float Alto, bool DosCaras);
	// A text element: kind 5 at (X, Y) with that letter height and colour.
	void texto_de_cartel(ElementoDeCartel& Elemento, std::string&& Texto, double X, double Y, double AltoDeLetra, const ColorDeCartel& Color);
}
