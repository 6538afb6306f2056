/*
 * Builds the text key of a sign design and fills in sign and poster records. Both fill functions
 * take their text by move, leave the source empty, and go through locals because the source may
 * live inside the record being written.
 */
#include "Geo/rotulos.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mulvo::escena
{
	namespace
	{
		// Rounds to a multiple of 4 with a minimum of 16: scale 2 and side 50 give 25 quarters, so
		// 100 pixels.
		int32_t lado_en_pixeles(float Escala, float Lado)
		{
			// Halves round away from zero; the clamp keeps a huge or broken size from
			// converting out of range.
			const float Cuartos = std::round(Escala * Lado / 4.f);
			const float Acotado = std::isnan(Cuartos) ? 0.f : std::clamp(Cuartos, -1e6f, 1e6f);
			return std::max(16, 4 * int32_t(Acotado));
		}
	}

	std::string DisenoDeRotulo::Clave() const
	{
		std::string K;
		K += char('A' + uint8_t(Tipo()));
		K += char('A' + Epoca);
		K += char('A' + Acabado());
		K += char('A' + Matiz() % 26);
		K += std::to_string(Pictograma);
		K += '|';
		K += Texto;
		K += '|';
		K += Subtexto();
		K += '|';
		K += std::to_string(AnchoPx);
		K += 'x';
		K += std::to_string(AltoPx);
		// The six colours join the key only when the seventh entry is set; otherwise designs
		// differing just in them share a key.
		if (ColoresPropios[6])
			for (size_t I = 0; I < 6; ++I) K += '#' + std::to_string(ColoresPropios[I]);
		return K;
	}

	void rotulo_de_texto(RotuloDeTexto& Rotulo, FichaDeRotulo&& Ficha, const geo::Vector3f& Posicion, const geo::Vector3f& Direccion,
	                     float Ancho, float Alto, bool DosCaras)
	{
		// The strictest of three limits wins: 2 pixels per unit, 1000 pixels across, 192 pixels
		// high. A sign of 800 by 100 gets 1.25, hence 1000 by 124 pixels. The inner max avoids
		// dividing by zero.
		const float Escala = std::min({2.f, 1000.f / std::max(Ancho, 1.f), 192.f / std::max(Alto, 1.f)});
		// Through a local, so a content moved out of the same sign line is not lost.
		FichaDeRotulo Contenido = std::move(Ficha);
		Ficha = FichaDeRotulo{};
		Contenido.AnchoPx = lado_en_pixeles(Escala, Ancho);
		Contenido.AltoPx = lado_en_pixeles(Escala, Alto);
		Rotulo.Ficha = std::move(Contenido);
		Rotulo.Posicion = Posicion;
		Rotulo.Direccion = Direccion;
		Rotulo.Ancho = Ancho;
		Rotulo.Alto = Alto;
		Rotulo.DosCaras = DosCaras;
	}

	void texto_de_cartel(ElementoDeCartel& Elemento, std::string&& Texto, double X, double Y, double AltoDeLetra, const ColorDeCartel& Color)
	{
		std::string Linea = std::move(Texto);
		Texto.clear();
		// Color may refer to Elemento's own colour, which the reset below would overwrite.
		const ColorDeCartel Tinta = Color;
		Elemento = ElementoDeCartel{};
		Elemento.Tipo = 5;
		Elemento.Color = Tinta;
		Elemento.X0 = X;
		Elemento.Y0 = Y;
		Elemento.Texto = std::move(Linea);
		Elemento.AltoDeLetra = AltoDeLetra;
	}
}
