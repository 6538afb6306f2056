#pragma once
// Painting a composed direction panel into a rectangle of an RGBA atlas: each
// element over the earlier ones, antialiased from signed distances; texts go
// through one coverage canvas that is cleared after each. Where nothing covers
// the rectangle the atlas keeps what it had.
#include "Texto/lienzo.h"
#include "Urbanismo/composicion_de_cartel.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct PintorDeCartel
	{
		const PanelDeCartel* Panel = nullptr;
		std::vector<uint8_t>* Imagen = nullptr; // RGBA8, rows of Lado pixels
		int32_t Lado = 0;
		int32_t X0 = 0, Y0 = 0;    // top-left pixel of the rectangle
		int32_t Ancho = 0, Alto = 0;
		double EscalaX = 0, EscalaY = 0; // pixels per panel unit
		double Unidad = 0;               // panel units per pixel
		Lienzo Cobertura;

		void Pintar(const ElementoDeCartel& Elemento);
		// Blends Color into rectangle pixel (PX, PY) by C (0 to 1), making it opaque.
		void Mezclar(int32_t PX, int32_t PY, double C, const ColorDeCartel& Color);
		// Pours the coverage canvas's dirty rectangle in that colour and clears it.
		void Verter(const ColorDeCartel& Color);

	private:
		struct Caja
		{
			int32_t C0 = 0, C1 = -1, F0 = 0, F1 = -1; // columns and rows an element may touch
		};
		// Filled rounded rectangles and their outlines, filled polygons (even-odd).
		void Rectangulo(const ElementoDeCartel& Elemento, const Caja& Zona);
		void Poligono(const ElementoDeCartel& Elemento, const Caja& Zona);
		// The columns whose pixel centres may lie in [Desde, Hasta] (panel units).
		std::pair<int32_t, int32_t> Columnas(double Desde, double Hasta) const;
		// How far (panel units) from an edge a pixel's coverage can still be neither 0 nor 1.
		double Alcance() const;
		// Outlines and polylines segment by segment into the coverage canvas: the largest
		// coverage of any segment is the coverage of the nearest one.
		void Trazo(const ElementoDeCartel& Elemento);
	};

	// Paints the panel into the rectangle (clipped to the atlas); nothing for an empty panel,
	// an empty rectangle or an image smaller than Lado x Lado.
	void pintar_cartel(const PanelDeCartel& Panel, std::vector<uint8_t>& Imagen, int32_t Lado, int32_t X0, int32_t Y0, int32_t Ancho,
	                   int32_t Alto);

	double distancia_a_rectangulo_redondeado(double X, double Y, const ElementoDeCartel& Elemento);
	// To the segments between consecutive points; 1e9 with fewer than two.
	double distancia_a_polilinea(const double Punto[2], const std::vector<PuntoDeCartel>& Puntos);
	void pintar_letrero(PintorDeCartel& Pintor, const ElementoDeCartel& Elemento);
}
