/*
 * Appends one lane arrow to a marking list as two elements, a shaft along the given points and a
 * triangular head at the last one.
 */
#include "Modelos/flecha_de_carril.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	void anadir_flecha_de_carril(ListaDeMarcas& Lista, const std::vector<PuntoPlano>& Flecha, double AnchoDeAsta, double AnchoDePunta,
	                             double LargoDePunta, const geo::ColorLineal& Estilo)
	{
		if (Flecha.size() < 2) return;
		const PuntoPlano P = Flecha.back();
		const PuntoPlano D = P - Flecha[Flecha.size() - 2];
		const double L = std::max(std::hypot(D.X, D.Y), 1e-9);
		const PuntoPlano U = D * (1.0 / L), N{-U.Y, U.X};
		ElementoDeMarca Asta{4, Estilo, AnchoDeAsta, Flecha, {}};
		// The shaft ends nine tenths of a head length before the tip, so it runs a tenth into the
		// head and leaves no gap.
		Asta.Puntos.back() = P - U * (0.9 * LargoDePunta);
		Lista.Elementos.push_back(std::move(Asta));
		const PuntoPlano Base = P - U * LargoDePunta;
		Lista.Elementos.push_back({2, Estilo, 0.0, {Base + N * (AnchoDePunta / 2), Base - N * (AnchoDePunta / 2), P}, {}});
	}
}
