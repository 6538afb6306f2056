#pragma once
// Bridges where a road runs high above the ground: a concrete deck with parapets
// and girders, twin columns under pier caps, and a slab that only collides.
// The road surface on the bridge is the carriageway's own.
#include "Geo/malla_geo.h"
#include "RedVial/linea_de_estructura.h"

#include <vector>

namespace mulvo::escena
{
	// The bridge run the cell loader collects while it walks one road strip.
	struct PuenteAbierto
	{
		LineaGeo Puntos;            // engine units, raised by the strip's lift
		std::vector<float> Alturas; // per point: height over the ground in cm, lift included
		double SemiAncho = 0;       // cm
	};

	// Builds the run when it has two points or more: the deck into Hormigon, the slab into
	// SoloColision, and a "puente" viewpoint across the highest point when it stands over 600
	// and has a successor. Always empties the run's points and heights (keeping their storage).
	void cerrar_puente(PuenteAbierto& Puente, geo::MallaGeo& Hormigon, geo::MallaGeo& SoloColision);

	// Deck faces, parapets, soffit, girders (two-sided sweeps) and piers every 3000 cm from the start.
	geo::MallaGeo malla_de_tablero(const LineaGeo& Linea, const std::vector<float>& Alturas, double SemiAncho);

	// A pier at every Paso along the line from Primera on, where the deck stands more than 250
	// above the ground: a cap across the deck and two columns into the ground. A spacing of 0
	// or less places none.
	void pilas_de_puente(const LineaGeo& Linea, float Paso, float Primera, const std::vector<float>& Alturas, geo::MallaGeo& Malla,
	                     double SemiAncho, const geo::ColorLineal& Color);
}
