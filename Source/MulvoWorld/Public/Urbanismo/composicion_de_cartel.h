#pragma once
// Composing a direction panel: from its description to the panel's size, the
// flat drawing elements of its face (rounded rectangles, polygons, polylines,
// texts; later ones over earlier ones) and the plate outline in the unit square.
// Panel units are millimetres of the plate, x right, y up, origin bottom left.
#include "Geo/rotulos.h"
#include "Urbanismo/descripcion_de_cartel.h"

#include <cstdint>
#include <string_view>
#include <utility>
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

	// The measures of a panel from its description (s = Tamano): with an arrow strip the border
	// is 25 wide, 0 in, radius 50, padding 50, spacing s/3; without, 0.2 s, 0.1 s, 0.8 s, 2/3 s
	// (0.5 s when not roomy) and 2/3 s. Content starts Relleno + GrosorDeBorde + SangriaDeBorde in.
	struct MedidasDeCartel
	{
		double Tamano = 0;         // reference size, the base letter height
		double GrosorDeBorde = 0;  // width of the border line
		double SangriaDeBorde = 0; // plate edge to border line
		double RadioDeBorde = 0;   // corner radius of the border line (the plate adds SangriaDeBorde)
		double Relleno = 0;        // border line to content
		double Separacion = 0;     // between neighbouring items
		bool ConFlecha = false;    // the panel has an arrow strip
	};

	// The same measures as the row composer reads them (m0 ... m5).
	struct MetricaDeCartel : MedidasDeCartel
	{
		double AlturaDeLetra() const { return Tamano; }
		double SeparacionDeBorde() const { return SangriaDeBorde; }
		double Margen() const { return Relleno; }
		double Interlinea() const { return Separacion; }
		bool EnPunta() const { return ConFlecha; }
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
	// The same measure as the panel layout asks for a row, from the panel's measures.
	inline MedidaDeFila medir_fila(const FilaDeCartel& Fila, const MedidasDeCartel& Medidas)
	{
		return medir_fila_de_cartel(Fila, MetricaDeCartel{Medidas});
	}
	// The widest row with its margins, at least AnchoMinimo; a junction diagram's own width.
	double ancho_de_contenido(const DescripcionDeCartel& Descripcion);
	// Width of a text in the stroke font at that letter height; 0 for an empty text.
	double ancho_de_texto(std::string_view Texto, double AlturaDeLetra);

	// A finished panel drawing: its size, the elements drawn in order and the plate's outline.
	struct DibujoDeCartel
	{
		double Ancho = 0, Alto = 0;
		std::vector<ElementoDeCartel> Elementos;
		std::vector<PuntoDeCartel> Contorno; // counter-clockwise, in the unit square
	};

	// The drawing as the composer hands it to the painter.
	struct PanelDeCartel : DibujoDeCartel
	{
		PanelDeCartel() = default;
		PanelDeCartel(DibujoDeCartel&& Dibujo) : DibujoDeCartel(std::move(Dibujo)) {}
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
		double RellenoDeFila = 0;          // Relleno + GrosorDeBorde + SangriaDeBorde
		double AltoDeFilas = 0;
		double AnchoDeFlecha = 0;          // the arrow strip, 0 without one
		double AltoDeTituloBase = 0;       // letter height of the title
		double AltoDeTitulo = 0;           // the title band, 0 without a title
		double InicioDeTexto = 0, FinDeTexto = 0; // the rows' extent across, the arrow strip left out

		// The same measures as the drawing of the rows reads them.
		double MargenDeFila() const { return RellenoDeFila; }
		double LargoDePunta() const { return AnchoDeFlecha; }
		double AlturaDeTitulo() const { return AltoDeTituloBase; }
		double BandaDeTitulo() const { return AltoDeTitulo; }
		double LimiteIzquierdo() const { return InicioDeTexto; }
		double LimiteDerecho() const { return FinDeTexto; }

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
