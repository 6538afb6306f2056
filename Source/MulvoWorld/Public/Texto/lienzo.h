#pragma once
// The coverage canvas: a float raster into which strokes are drawn as antialiased
// capsules. Coverage only grows; the dirty rectangle holds every pixel touched since the
// consumer last poured it into its image and cleared it.
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct EstiloDeTrazos;
	struct PuntoDeTrazo;

	struct Lienzo
	{
		static constexpr int32_t SinSucio = 1 << 30;

		int32_t Ancho = 0;
		int32_t Alto = 0;
		std::vector<float> Cobertura; // pixel (x, y) at x + y * Ancho
		int32_t SucioX0 = SinSucio, SucioY0 = SinSucio, SucioX1 = -1, SucioY1 = -1;

		Lienzo() = default;
		Lienzo(int32_t Ancho, int32_t Alto);

		// A capsule of radius Radio about the segment (pixel centres at +0.5), with a halo of
		// width Halo fading from FuerzaDelHalo at its edge.
		void TrazarSegmento(const PuntoDeTrazo& Desde, const PuntoDeTrazo& Hasta, double Radio, double Halo, double FuerzaDelHalo);
		bool Vacio() const { return SucioX1 < SucioX0 || SucioY1 < SucioY0; }
		// Zero over the dirty rectangle and an empty rectangle again.
		void Limpiar();
	};

	// The stretch [Desde, Hasta] of the horizontal line at height Y that holds every point
	// closer than Radio to the segment A-B (a slightly larger stretch is fine); false when the
	// line passes farther than Radio from it. Painters use it to visit only the pixels of a
	// row that a capsule can reach.
	bool tramo_de_capsula_en_fila(double AX, double AY, double BX, double BY, double Y, double Radio, double& Desde, double& Hasta);

	// Draws the text centred on (X, Y) at glyph height Alto (6 glyph units), shrunk to fit
	// AnchoMaximo; with Segundo and the style's outline, thin strokes here and haloed ones
	// there. Returns the scale used, 0 for a text with nothing to lay out.
	double pintar_texto_en_lienzo(Lienzo& Primero, Lienzo* Segundo, std::string_view Texto, const EstiloDeTrazos& Estilo, double X,
	                              double Y, double Alto, double AnchoMaximo);
}
