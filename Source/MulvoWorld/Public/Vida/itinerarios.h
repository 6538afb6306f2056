#pragma once
// Planned stops become a timed itinerary: the walk between consecutive stops
// over the footpath graph, its minutes, and departures moved later so that
// each walk ends on time.
#include "Vida/vecinos.h"

#include <vector>

namespace mulvo::escena
{
	struct ContextoDeJornadas
	{
		double Ritmo = 1.0; // pace factor of the day
		PoblacionDelPueblo* Poblacion = nullptr;
		const std::vector<SitioDelPueblo>* Sitios = nullptr;
	};

	// Minutes a walk of Longitud mm takes at Velocidad mm/s and the pace factor, plus one.
	int32_t minutos_de_camino(double Longitud, double Paso, int32_t Velocidad);

	// The walk from stop P to stop J: out of P's building, over the footpaths,
	// into J's; empty at one place and between two stops away or asleep.
	std::vector<PuntoDelPueblo> camino_entre_paradas(const ContextoDeJornadas& Ctx, const ParadaPrevista& P, const ParadaPrevista& J);

	// Appends the being, with its planned stops turned into its itinerary, to the population.
	void anadir_vecino(const ContextoDeJornadas& Ctx, Vecino V, const std::vector<ParadaPrevista>& Previstas);
}
