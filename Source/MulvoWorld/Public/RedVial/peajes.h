#pragma once
// Queries on the axis network that other subsystems ask: where the toll
// plazas and the exit booths stand, which rectangles beside the roads are kept
// for plazas, service areas and roundabouts, and whether a point lies on or
// right beside a road.
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct PeajeEnTramo
	{
		int64_t Tramo = 0; // index of the piece in the layout
		double Distancia = 0.0; // along the piece's polyline
		double X = 0.0;
		double Y = 0.0;
		double DirX = 1.0;
		double DirY = 0.0;
		double BordeDeCalzada = 0.0; // outer edge of the outermost lane
		double CentroDelCarrilExterior = 0.0;

		double BordeDeCarril() const { return BordeDeCalzada; }
		double CentroDeCarril() const { return CentroDelCarrilExterior; }
	};

	// A toll plaza as a road cell's equipment lists the plazas touching the cell.
	struct PlazaDePeaje : PeajeEnTramo
	{
	};

	struct PeajeDeSalida
	{
		double X = 0.0;
		double Y = 0.0;
		double DirX = 1.0;
		double DirY = 0.0;
		double SemiAncho = 0.0;
	};

	// The plaza of a toll motorway on the piece that holds the axis's middle,
	// when the piece is long enough.
	bool peaje_en_tramo(const TramoDeCalzada& Tramo, int64_t Indice, const EjeVia& Fuente, PeajeEnTramo& Salida);
	// The same, as the cell dressing and its toll panels find a plaza.
	inline bool plaza_de_peaje_en_tramo(const TramoDeCalzada& Tramo, int64_t Indice, const EjeVia& Fuente, PlazaDePeaje& Salida)
	{
		return peaje_en_tramo(Tramo, Indice, Fuente, Salida);
	}
	std::vector<PeajeEnTramo> peajes_en_tramos(const std::vector<TramoDeCalzada>& Tramos, const std::vector<EjeVia>& Ejes);
	// Inside a plaza's widening grown by Margen: within 240 m along, and across within the
	// carriageway edge plus the extra lanes, full for 40 m and tapering to nothing at 240 m.
	bool junto_a_plaza_de_peaje(const std::vector<PlazaDePeaje>& Peajes, double X, double Y, double Margen);
	// The same test as the roadside runs make it.
	inline bool en_zona_de_peaje(const std::vector<PlazaDePeaje>& Peajes, double X, double Y, double Margen)
	{
		return junto_a_plaza_de_peaje(Peajes, X, Y, Margen);
	}
	std::vector<PeajeDeSalida> peajes_de_salida(const std::vector<TramoDeCalzada>& Tramos, const std::vector<EjeVia>& Ejes);
	// Capsules (segment, half width, kind in Clase: 0 toll plaza, 1 service area
	// or roundabout) kept free beside the regional roads.
	std::vector<EjeVia> zonas_junto_a_carreteras(const std::vector<EjeVia>& Ejes);
	bool junto_a_una_via(const std::vector<EjeVia>& Ejes, int64_t X, int64_t Y);
	bool junto_a_una_via(const std::vector<TramoDeVia>& Tramos, int64_t X, int64_t Y);
	// Within Margen (mm) of the surface of an axis (its half width); auxiliary axes (class 8) do not count.
	bool sobre_una_via(const std::vector<EjeVia>& Ejes, int64_t X, int64_t Y, double Margen);
	// The axes, in order, that junto_a_una_via could find beside some point within Radio of (X, Y):
	// for every such point it answers the same from these alone.
	std::vector<EjeVia> ejes_al_alcance(const std::vector<EjeVia>& Ejes, double X, double Y, double Radio);
	std::vector<EjeVia> ejes_al_alcance(const std::vector<TramoDeVia>& Tramos, double X, double Y, double Radio);
}
