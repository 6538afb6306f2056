/*
 * Converts a colour from hue, saturation and value to red, green and blue, with one turn of hue
 * per unit of H.
 */
#include "Aviacion/datos_de_vuelo.h"

#include <cmath>

namespace mulvo::escena
{
	std::array<double, 3> color_desde_hsv(double H, double S, double V)
	{
		const double Seis = H * 6;
		const double Base = std::floor(Seis);
		const double F = Seis - Base;
		// fmod keeps the sign: H = -0.1 gives Base -1, hence sector 5.
		int Sector = int(std::fmod(Base, 6.0));
		if (Sector < 0) Sector += 6;
		const double P = V * (1 - S), Q = V * (1 - S * F), T = V * (1 - S * (1 - F));
		switch (Sector)
		{
		case 0: return {V, T, P};
		case 1: return {Q, V, P};
		case 2: return {P, V, T};
		case 3: return {P, Q, V};
		case 4: return {T, P, V};
		default: return {V, P, Q};
		}
	}
}
