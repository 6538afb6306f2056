/*
 * Gives lateral track offsets, half of Entrevia to either side.
 */
#include "Ferrocarril/disposicion_de_via.h"

namespace mulvo::escena::ferrovia
{
	std::vector<double> DisposicionDeVia::Desplazamientos() const
	{
		if (Vias > 1) return {Entrevia / 2.0, -Entrevia / 2.0};
		return {0.0};
	}
}
