/*
 * Picks a turnout by line class and computes how far along the track a crossover reaches.
 */
#include "Ferrocarril/desvio_de_via.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	double DesvioDeVia::Angulo() const { return std::atan(Tangente); }

	double DesvioDeVia::LongitudDeEscape(double Entrevia) const
	{
		const double T = Angulo();
		// Two opposed arcs turn through the angle and back, and a straight covers the spacing they
		// leave; it is zero when the arcs alone suffice.
		return 2.0 * Radio * std::sin(T) + std::max(Entrevia - 2.0 * Radio * (1.0 - std::cos(T)), 0.0) / std::tan(T);
	}

	DesvioDeVia desvio_de_linea(uint8_t Clase, bool Largo, uint8_t AIzquierda)
	{
		DesvioDeVia D;
		if (Clase == 1) D = Largo ? DesvioDeVia{60, 3000.0, 1.0 / 26.0, 1, 0} : DesvioDeVia{60, 1200.0, 0.05, 1, 0};
		else if (Clase == 2) D = DesvioDeVia{54, 150.0, 0.11, 0, 0};
		else D = Largo ? DesvioDeVia{54, 500.0, 0.075, 0, 0} : DesvioDeVia{54, 318.0, 0.09, 0, 0};
		D.AIzquierda = AIzquierda;
		return D;
	}
}
