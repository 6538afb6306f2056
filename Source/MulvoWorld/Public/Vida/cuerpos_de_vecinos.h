#pragma once
// The bodies of the village's beings: persons from the people builder, and dogs, hens, cows
// and sheep from a few noisy masses, tubes and cylinders on animated pivots (x forward, y to
// the side, z up from the ground; centimetres).
#include "Modelos/cuerpos.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Pivots of the four legs of a four-legged animal and of its tail.
	enum : uint8_t
	{
		PivotePataDelanteraIzquierda = 5,
		PivotePataDelanteraDerecha = 6,
		PivotePataTraseraIzquierda = 7,
		PivotePataTraseraDerecha = 8,
		PivoteCola = 9,
	};

	// Kind 0 a person, 1 dog, 2 hen, 3 cow, 4 sheep; above 4 an empty description.
	DescripcionDeCuerpo cuerpo_de_vecino(uint8_t Clase, uint64_t Semilla);
	// Four legs: front at +A, back at -A, left at -B, right at +B, hips at H, thickness T.
	void patas_de_cuadrupedo(std::vector<ParteDeCuerpo>& Partes, float A, float B, float H, float T, const geo::ColorLineal& Pata,
	                         const geo::ColorLineal& Pezuna);
}
