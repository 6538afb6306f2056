#pragma once
// Junction diagram panels: a black ring with the approach from below, one arrow
// per way out and the destinations of each beside its arrow, on a white panel
// with a black border. Drawn around the ring's centre, then moved into the panel.
#include "Urbanismo/composicion_de_cartel.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct SalidaDelEsquema
	{
		int32_t Rumbo = 0; // a multiple of 45 degrees, clockwise from straight ahead
		std::vector<LineaDeCartel> Lineas;
	};

	struct EsquemaDeCruce
	{
		double AlturaDeLetra = 0; // A
		double Unidad = 0;        // u = 0.6 A
		MetricaDeCartel Metrica;
		PanelDeCartel Panel;
		std::vector<SalidaDelEsquema> Salidas;
		int32_t Forma = 0; // 0 plain ring, 1 crossed bottom to top, 2 crossed left to right

		// The ring with its gaps by Forma, the approach stem and one arm with its arrow per way out.
		void DibujarCroquis();
		// The destination lines of one way out beside the end of its arm.
		void ColocarGrupo(const SalidaDelEsquema& Salida);
		// Plate and border in front of everything, the drawing moved inside the margin.
		void Terminar();

	private:
		void LineaDeDestino(const LineaDeCartel& Linea, double X, double YB);
	};

	// A destination line as the diagram panel groups it: Angulo is its way out in degrees,
	// 0 to the right and counter-clockwise (Rumbo turns clockwise from straight ahead).
	struct DestinoDeCartel : LineaDeCartel
	{
		DestinoDeCartel(const LineaDeCartel& Linea) : LineaDeCartel(Linea) {}
		int64_t Angulo() const { return 90 - int64_t(Rumbo); }
	};

	// The destinations of a diagram that leave by one bearing.
	struct GrupoDeDestinos : SalidaDelEsquema
	{
	};

	// A diagram panel as the panel layout builds it, group by group, then closed.
	struct CroquisDeCartel : EsquemaDeCruce
	{
		void ColocarGrupo(const GrupoDeDestinos& Grupo) { EsquemaDeCruce::ColocarGrupo(Grupo); }
		void Cerrar() { Terminar(); }
		// The drawing the panel layout builds.
		DibujoDeCartel& Dibujo() { return Panel; }
	};

	// Groups the first row's lines by bearing (nearest 45 degrees, in order of first
	// appearance) and draws the finished diagram.
	CroquisDeCartel preparar_panel(const DescripcionDeCartel& Descripcion);
	double ancho_de_linea_de_destino(double AlturaDeLetra, const LineaDeCartel& Linea);
}
