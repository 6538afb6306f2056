/*
 * Derives a track's dimensions and flags from its type k, the numbers a and v, and the year y,
 * through inclusive thresholds: y = 1940 still gives sleeper period 0, 1941 gives 1.
 */
#include "Ferrocarril/ramas_de_via.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	ParametrosDeVia parametros_de_via(uint8_t k, int32_t a, int32_t y, int32_t v)
	{
		ParametrosDeVia P;
		P.tipo = k;
		P.epoca_de_traviesas = y <= 1940 ? 0 : (y <= 2004 ? 1 : 2);
		P.A = y <= 1959 ? 300.0 : (y <= 1989 ? 550.0 : (k == 3 ? 680.0 : 760.0));
		P.B = a >= 1500 ? 1750.0 : (a >= 1200 ? 1675.0 : 1350.0);
		if (k != 3) P.E = v <= 100 ? 800.0 : (v <= 140 ? 1000.0 : (v <= 160 ? 1100.0 : 1400.0));
		else P.E = v <= 120 ? 600.0 : 800.0;
		P.C = std::max(P.E + 1600.0, k == 0 ? 3000.0 : (k == 4 ? 9000.0 : 5000.0));
		switch (k)
		{
		case 0: P.D = y < 1990 ? 100.0 : 160.0, P.G = 18.0; break;
		case 1: P.D = 180.0, P.G = 42.0; break;
		case 2: P.D = 300.0, P.G = 120.0; break;
		case 3: P.D = 220.0, P.G = 90.0; break;
		case 4: P.D = 400.0, P.G = 240.0; break;
		default: P.D = 160.0, P.G = 120.0; break;
		}
		// F1 and F2 are never both set: F2 covers 1975 to 2002, F1 starts at 2003, and earlier
		// years have neither.
		P.F1 = y > 2002;
		P.F2 = y >= 1975 && y <= 2002;
		P.H = k == 2 || k == 3 || k == 4 || y > 2004;
		return P;
	}
}
