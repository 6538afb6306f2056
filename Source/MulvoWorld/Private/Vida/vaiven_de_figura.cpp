/*
 * Places a figure on a circle whose centre drifts with the day and the minute, using nothing but
 * the arguments, so equal inputs give the same spot.
 */
#include "Vida/vaiven_de_figura.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	VaivenDeFigura vaiven_de_figura(int32_t Figura, int32_t Dia, double Minuto)
	{
		const double T = Minuto / 60.0;
		const double C = std::sin(0.7 * Dia + 0.35 * T), D = std::cos(0.27 * T + 1.3 * Dia);
		double Radio, Ritmo;
		if (Figura == 0) Radio = 450, Ritmo = 0.4;
		else if (Figura == 1) Radio = 380, Ritmo = -0.3;
		else
		{
			// Figura 9 leaves remainder 2, so the radius is 170, and being odd it turns at -0.3.
			Radio = 120 + 25 * (Figura % 7);
			Ritmo = Figura % 2 != 0 ? -0.3 : 0.4;
		}
		const double Angulo = 2.39996 * Figura + Ritmo * T;
		// A minute that is not a number leaves the figure on its spot.
		const double X = Radio * std::cos(Angulo) + 1080 * C, Y = Radio * std::sin(Angulo) + 630 * D;
		return {std::isfinite(X) ? std::clamp(X, -1800.0, 1800.0) : 0.0, std::isfinite(Y) ? std::clamp(Y, -1050.0, 1050.0) : 0.0};
	}
}
