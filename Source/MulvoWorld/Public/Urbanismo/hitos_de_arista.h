#pragma once
// Where the roadside marker posts of a stretch stand: one every 10 m, both ends included.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EstacionDeHito
	{
		double Abscisa = 0.0; // mm along the axis, within its length
		double Lateral = 0.0; // mm off the axis
	};

	// From station (A, B) to (C, E) (abscissa, lateral offset, mm) on an axis Largo mm long:
	// n = max(1, floor(length / 10 m)) intervals, n + 1 posts.
	std::vector<EstacionDeHito> estaciones_de_hitos(double A, double B, double C, double E, double Largo);
}
