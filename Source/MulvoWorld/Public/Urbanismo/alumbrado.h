#pragma once
// How lit the street lights are at an hour of the day, and the lamps of a town's streets.
#include "Geo/vectores.h"

#include <cstddef>
#include <vector>

namespace mulvo::escena
{
	// 0 by day, 1 at night (21:00 to 6:30), rising over the 90 minutes from 19:30 and falling
	// from 6:30 to 8:00; any hour, negative or past 24, is taken on the clock.
	double factor_de_alumbrado(double Hora);

	// The indices of the N lamps nearest to Punto (all of them when there are fewer), nearest
	// first, ties in list order.
	std::vector<size_t> farolas_mas_cercanas(const std::vector<geo::Vector3f>& Farolas, const geo::Vector3f& Punto, size_t N);
}
