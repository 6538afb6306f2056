#pragma once
// The village footpath graph and its route search. Nodes are points in the
// village's scene frame (mm); links are undirected. Marked links are preferred
// by scaling their cost down: sidewalks of the new streets by 0.4, trunk routes
// to the square by the search's trunk factor.
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct TramoDeSenda
	{
		uint32_t A = 0, B = 0;
		double Longitud = 0.0; // mm
		uint8_t Troncal = 0;   // on a trunk route, or a sidewalk
		uint8_t Preferido = 0; // along a sidewalk of the new streets
	};

	struct RedDeSendas
	{
		std::vector<PuntoDelPueblo> Nodos;
		std::vector<TramoDeSenda> Tramos;
		std::vector<std::vector<uint32_t>> TramosPorNodo; // one list per node, a link under both its ends
		std::vector<int32_t> NodoDeSitio;                 // the node of each village place, in place order

		// The first node with the smallest squared distance to (x, y); 0 without nodes.
		uint32_t NodoMasCercano(double X, double Y) const;
	};

	// The cheapest route from one node to another, both included; empty when the end
	// cannot be reached or either index is not a node.
	std::vector<uint32_t> ruta_en_red_de_sendas(const RedDeSendas& Red, uint32_t Desde, uint32_t Hasta, double FactorTroncal);

	// The walk from node to node with trunk factor 0.7: empty for an index out of
	// range, straight from one node to the other when they are not connected.
	std::vector<PuntoDelPueblo> camino_por_sendas(const RedDeSendas& Red, uint32_t Desde, uint32_t Hasta);
}
