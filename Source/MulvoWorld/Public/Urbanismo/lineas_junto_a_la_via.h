#pragma once
// The overhead lines beside the country roads: a low- or medium-voltage line
// on one side of a carriageway piece and, before 2012, a telephone line on the
// other, as poles and wires for the road cell's dressing.
#include "RedVial/farola_y_cable.h"
#include "RedVial/poste_de_linea.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/sitio_junto_al_eje.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;
	struct MallaCelda;
	struct TramoDeCalzada;


	// What the dressing of one carriageway piece hands the line builder. Positions are in the
	// cell frame (mm from the origin); Desplazamiento takes them to global millimetres.
	struct ContextoDeTramo
	{
		uint8_t Nivel = 0; // detail level of the cell
		double X0 = 0.0, Y0 = 0.0, Lado = 1000000.0; // the cell's square
		const MallaCelda* Malla = nullptr;
		const std::vector<CirculoDeExclusion>* Exclusiones = nullptr;
		std::vector<PosteDeLinea>* Postes = nullptr;
		std::vector<HiloDeLinea>* Hilos = nullptr;
		const TramoDeCalzada* Tramo = nullptr;
		const EjeVia* Eje = nullptr;
		int32_t Anio = 1996;
		double DesplazamientoX = 0.0, DesplazamientoY = 0.0;
		SeccionDeVia Seccion;
		double Longitud = 0.0; // of the piece's centre line
	};

	// The kinds of line: 1 low voltage, 2 medium voltage, 3 telephone; the older forms up to
	// 1984 (low) and 1964 (medium).
	struct LineaJuntoALaVia
	{
		double Vano = 0.0;
		double AlturaNominal = 0.0;
		int32_t Hilos = 0;
		double Separacion = 0.0;
		double FlechaPorMil = 0.0;
		float Grosor = 0.f;
		double Desplazamiento = 0.0; // beyond the road's edge
		bool Moderna = false;
	};
	LineaJuntoALaVia linea_junto_a_la_via(uint8_t Tipo, int32_t Anio);

	// Fills the context's pole and wire lists for its piece.
	void lineas_junto_a_la_via(const ContextoDeTramo& Contexto);
}
