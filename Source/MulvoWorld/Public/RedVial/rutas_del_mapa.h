#pragma once
// Routes between two points of the region: on the streets around them (a graph
// made of straight pieces, joined where their ends meet or touch) and on the
// regional road links between settlements. Every route is planned from scratch;
// nothing is kept between calls. Positions are global millimetres.
#include "Terreno/carreteras.h"
#include "RedVial/punto_plano.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// A route point; a route runs from its first point to its last, and is empty when none was found.
	using PuntoRuta = PuntoPlano;

	// A straight piece of street or road to route on. Tipo: the road class 0 to 3 (4 any other)
	// of a chart line, 5 a village path (never routed on), 3 for pieces of other sources.
	struct TramoDeRuta
	{
		double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
		uint8_t Tipo = 3;
	};

	// The links near a cell (km), as the link cache answers for the 3 x 3 blocks around it.
	using FuenteDeCarreteras = std::function<const std::vector<TramoDeCarretera>&(int64_t, int64_t)>;

	// Where a point meets the regional network. The point is in the regional router's frame:
	// node (i, j) stands at (i, j) x 1,000,000 mm there.
	struct PuntoEnCarretera
	{
		double X = 0.0, Y = 0.0;
		int64_t AX = 0, AY = 0, BX = 0, BY = 0; // the link's two nodes, km, as it stores them
		double Distancia = 0.0;
		bool Encontrado = false;
	};

	struct ClaveDeNudo
	{
		int64_t Kx = 0, Ky = 0;
		friend auto operator<=>(const ClaveDeNudo&, const ClaveDeNudo&) = default;
	};
	// The 0.5 m grid key of a position.
	ClaveDeNudo clave_de_nudo(PuntoRuta P);

	struct PuntoEnCalles
	{
		ClaveDeNudo Clave;
		bool Encontrado = false;
		double Distancia = 1.0e18;
	};

	// The street graph: nodes on a 0.5 m grid (the first position registered under a key stays),
	// edges stored in both nodes' lists, and the pieces with the points inserted into them.
	struct GrafoDeCalles
	{
		struct Vecino
		{
			ClaveDeNudo Clave;
			double Longitud = 0.0;
		};
		struct Corte
		{
			double T = 0.0, X = 0.0, Y = 0.0;
		};
		struct Segmento
		{
			double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
			std::vector<Corte> Cortes; // in order of insertion
		};

		std::map<ClaveDeNudo, PuntoRuta> Posiciones;
		std::map<ClaveDeNudo, std::vector<Vecino>> Adyacencia;
		std::vector<Segmento> Segmentos;

		ClaveDeNudo Registrar(PuntoRuta P);
		// The nearest point of the nearest piece (the first on ties), which is split there.
		PuntoEnCalles Anclar(PuntoRuta P);
		// Joins the point to its neighbours among the piece's ends and earlier splits, and records it.
		void PartirTramo(size_t Segmento, double T, PuntoRuta P);
		// An edge between two positions unless they share a key.
		void UnirPuntos(PuntoRuta A, PuntoRuta B);
	};

	GrafoDeCalles grafo_de_calles(const std::vector<TramoDeRuta>& Tramos);
	// Dijkstra from Inicio until Meta is taken; the maps are cleared first.
	void recorrer_calles(const GrafoDeCalles& Grafo, ClaveDeNudo Inicio, ClaveDeNudo Meta, std::map<ClaveDeNudo, double>& Costes,
	                     std::map<ClaveDeNudo, ClaveDeNudo>& Previos);

	// The street route, or empty (then Motivo, when given, says why).
	std::vector<PuntoRuta> ruta_por_calles(PuntoRuta Desde, PuntoRuta Hasta, const std::vector<TramoDeRuta>& Tramos, std::string* Motivo);

	PuntoEnCarretera punto_en_carretera(PuntoRuta P, const FuenteDeCarreteras& Fuente);
	// A* over the link nodes from A's link to B's; the node points of the path (router frame), or empty.
	std::vector<PuntoRuta> buscar_en_carreteras(const PuntoEnCarretera& A, const PuntoEnCarretera& B, const FuenteDeCarreteras& Fuente,
	                                            uint64_t Presupuesto);
	// The regional route in the router's frame; never empty (at worst the straight line).
	std::vector<PuntoRuta> ruta_por_carreteras(PuntoRuta Desde, PuntoRuta Hasta, const FuenteDeCarreteras& Fuente, uint64_t Presupuesto);

	// The regional route between two global points: the router runs with the points moved by half a
	// cell, so that its nodes stand at the centres of their cells; the ends are the two points.
	std::vector<PuntoRuta> ruta_regional(PuntoRuta Desde, PuntoRuta Hasta, const FuenteDeCarreteras& Fuente, uint64_t Presupuesto);

	// The two-level route: the streets when the points are within 3 km and a street route exists,
	// else the regional roads with their first and last stretch on the streets. Never empty.
	std::vector<PuntoRuta> trazar_ruta(PuntoRuta Desde, PuntoRuta Hasta, const FuenteDeCarreteras& Fuente, const std::vector<TramoDeRuta>* Tramos,
	                                   uint64_t Presupuesto);

	// The pieces with at least one end in the closed window, in their order.
	void recortar_tramos_de_ruta(std::vector<TramoDeRuta>& Tramos, double XMin, double YMin, double XMax, double YMax);
}
