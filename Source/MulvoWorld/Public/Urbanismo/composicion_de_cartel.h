#pragma once
// Composing a direction panel: from its description to the panel's size, the
// flat drawing elements of its face (rounded rectangles, polygons, polylines,
// texts; later ones over earlier ones) and the plate outline in the unit square.
// Panel units are millimetres of the plate, x right, y up, origin bottom left.
#include "Geo/rotulos.h"
#include "Urbanismo/descripcion_de_cartel.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// The panel palette, sRGB 0 to 255.
	namespace colores_de_cartel
	{
		inline constexpr ColorDeCartel Azul{0, 84, 166};
		inline constexpr ColorDeCartel Blanco{244, 244, 240};
		inline constexpr ColorDeCartel Negro{22, 22, 24};
		inline constexpr ColorDeCartel Rojo{200, 16, 30};
		inline constexpr ColorDeCartel Naranja{235, 120, 18};
		inline constexpr ColorDeCartel Amarillo{246, 196, 0};
		inline constexpr ColorDeCartel Verde{0, 124, 62};
		inline constexpr ColorDeCartel Marron{124, 74, 38};
	}
	ColorDeCartel color_de_fondo(uint8_t Esquema);
	ColorDeCartel tinta_de_fila(uint8_t Esquema);
	ColorDeCartel color_de_placa(uint8_t Color);
	ColorDeCartel tinta_de_placa(uint8_t Color);

	struct MetricaDeCartel
	{
		double AlturaDeLetra = 0;     // m0
		double GrosorDeBorde = 0;     // m1
		double SeparacionDeBorde = 0; // m2
		double RadioDeBorde = 0;      // m3
		double Margen = 0;            // m4
		double Interlinea = 0;        // m5
		bool EnPunta = false;
	};

	struct MedidaDeLinea
	{
		double Alto = 0, Ancho = 0, AlturaDeLetra = 0, TamanoDeFlecha = 0;
	};

	struct MedidaDeFila
	{
		std::vector<MedidaDeLinea> Lineas;
		double Ancho = 0, Alto = 0, TamanoDeFlecha = 0;
		double BandaInferior = 0; // band below the lines (centred row arrow, lane arrows)
		double CajaIzquierda = 0, CajaDerecha = 0;
	};

	MetricaDeCartel metrica_de_cartel(const DescripcionDeCartel& Descripcion);
	MedidaDeLinea medir_linea_de_cartel(const LineaDeCartel& Linea, const MetricaDeCartel& Metrica);
	MedidaDeFila medir_fila_de_cartel(const FilaDeCartel& Fila, const MetricaDeCartel& Metrica);
	// The same measure as the panel composer asks for a row.
	inline MedidaDeFila medir_fila(const FilaDeCartel& Fila, const MetricaDeCartel& Metrica) { return medir_fila_de_cartel(Fila, Metrica); }
	// The widest row with its margins, at least AnchoMinimo; a junction diagram's own width.
	double ancho_de_contenido(const DescripcionDeCartel& Descripcion);
	// Width of a text in the stroke font at that letter height; 0 for an empty text.
	double ancho_de_texto(std::string_view Texto, double AlturaDeLetra);

	struct PanelDeCartel
	{
		double Ancho = 0, Alto = 0;
		std::vector<ElementoDeCartel> Elementos;
		std::vector<PuntoDeCartel> Contorno; // counter-clockwise, in the unit square
	};

	struct BandaDeCartel
	{
		double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
	};

	// One composition of a panel laid out in rows: set up from the description (every size
	// known before anything is drawn), then Componer draws it.
	struct ComposicionDeCartel
	{
		const DescripcionDeCartel* Descripcion = nullptr;
		MetricaDeCartel Metrica;
		PanelDeCartel Panel;
		std::vector<MedidaDeFila> Medidas;
		std::vector<BandaDeCartel> Bandas; // title plate and rows, top to bottom
		double MargenDeFila = 0;           // M = m4 + m1 + m2
		double AltoDeFilas = 0;
		double LargoDePunta = 0;
		double AlturaDeTitulo = 0;
		double BandaDeTitulo = 0;
		double LimiteIzquierdo = 0, LimiteDerecho = 0;

		explicit ComposicionDeCartel(const DescripcionDeCartel& Descripcion);
		PanelDeCartel Componer();

	private:
		void Fondo(double XA, double XB, double YA, double YB, const ColorDeCartel& Fondo, const ColorDeCartel& Tinta);
		double FilaDeCajas(const FilaDeCartel& Fila, const MedidaDeFila& Medida, double Y);
		double FilaDeDestinos(const FilaDeCartel& Fila, const MedidaDeFila& Medida, double Y);
		void FondoEnPunta(const FilaDeCartel& Fila, double Y0, double Y1);
		void Linea(const FilaDeCartel& Fila, const LineaDeCartel& Linea, const MedidaDeLinea& Medida, double L, double R, double C);
		double Placa(const FilaDeCartel& Fila, const PlacaDeRuta& Placa, double X, double C, double AlturaDeLinea);
		std::vector<PuntoDeCartel> ContornoEnPunta() const;
	};

	// A row-laid panel measured for the panel layout, ready to be drawn.
	struct PanelMedido : ComposicionDeCartel
	{
		using ComposicionDeCartel::ComposicionDeCartel;
	};

	// The set-up of a row-laid panel, before drawing.
	PanelMedido medir_panel(const DescripcionDeCartel& Descripcion);
	// The panel of a description. A panel of zero (or no real) width or height comes back
	// with zero size, no elements and an empty outline.
	PanelDeCartel componer_cartel(const DescripcionDeCartel& Descripcion);

	// The outline of stacked bands, each point divided by (W, H): only the four outer corners
	// are rounded (radius R, at most half a band); empty for no bands or a zero size.
	std::vector<PuntoDeCartel> contorno_de_bandas(const std::vector<BandaDeCartel>& Bandas, double R, double W, double H);

	ElementoDeCartel rectangulo_de_cartel(double X0, double Y0, double X1, double Y1, double Radio, const ColorDeCartel& Color);
	ElementoDeCartel poligono_de_cartel(std::vector<PuntoDeCartel>&& Puntos, const ColorDeCartel& Color);
	// The seven points of an arrow of that direction code, centred, Tamano long.
	std::vector<PuntoDeCartel> flecha_de_cartel(uint8_t Codigo, PuntoDeCartel Centro, double Tamano);
	// An arrow along a polyline (at least two points, consumed): a shaft and a triangular head.
	void flecha_de_trazo(std::vector<ElementoDeCartel>& Elementos, std::vector<PuntoDeCartel>&& Trazo, double AnchoDeAsta,
	                     double AnchoDePunta, double LargoDePunta, const ColorDeCartel& Color);
}
