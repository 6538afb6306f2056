#pragma once
// The map route measured and cut at the player: points are global millimetres.
#include "Jugador/vida_del_jugador.h"

#include <functional>
#include <vector>

namespace mulvo::escena
{
	// Kilometres along the route, straight from point to point; 0 for fewer than two points.
	double longitud_de_ruta_km(const std::vector<PuntoDeRuta>& Ruta);

	struct RutaRecortada
	{
		std::vector<PuntoDeRuta> Puntos;
		double DistanciaMm = 0.0; // from the player to the route
		double Km = 0.0;          // of the route left
	};
	// The route from its point nearest the player (the earlier segment on ties) on; a route of fewer
	// than two points comes back unchanged.
	RutaRecortada recortar_ruta(const std::vector<PuntoDeRuta>& Ruta, double X, double Y);
	// The part of the route ahead of the player, as the route step keeps it: the same cut.
	RutaRecortada resto_de_ruta(const std::vector<PuntoDeRuta>& Ruta, double X, double Y);
}

namespace mulvo::escena
{
	// One road leg between two points; fewer than two points when the roads give none.
	using TramoDeCamino = std::function<std::vector<PuntoDeRuta>(const PuntoDeRuta& Desde, const PuntoDeRuta& Hasta)>;
	// The polyline from (X, Y) through each waypoint in turn: each leg's road points without its first,
	// or the waypoint alone when the leg has fewer than two points (and always without a leg source).
	std::vector<PuntoDeRuta> trazar_ruta_por_paradas(double X, double Y, const std::vector<PuntoDeRuta>& Paradas, const TramoDeCamino& Tramo);
}
