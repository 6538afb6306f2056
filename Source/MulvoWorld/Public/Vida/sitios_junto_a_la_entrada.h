#pragma once
// Seeded places in the scene: spots by the entry streets of a town (its petrol
// stations stand there) and the names of the people who serve the player.
#include "Municipios/calles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct SitioDeAparcamiento
	{
		float X = 0.f, Y = 0.f; // the town frame, engine units
		float Rumbo = 0.f;      // degrees
		uint64_t Semilla = 0;
	};

	// Up to Cantidad spots, Distancia beyond the point of each entry street nearest the centre.
	std::vector<SitioDeAparcamiento> sitios_junto_a_la_entrada(uint64_t Semilla, int32_t Cantidad, const std::vector<ViaQueCruza>& Calles, float Distancia);
	// A first name, one space and a surname.
	std::string nombre_de_persona(uint64_t Semilla, int32_t Sal);
}
