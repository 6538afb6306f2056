/*
 * Makes the quads of a line painted across a lane, 400 deep along U, either solid or in dashes.
 */
#include "RedVial/marcas_transversales.h"

#include <algorithm>

namespace mulvo::escena
{
	std::vector<CuadroDeMarca> jalonar_tramo(PuntoPlano P, PuntoPlano U, double Desde, double Hasta, bool Discontinua)
	{
		const PuntoPlano N{U.Y, -U.X};
		const auto Cuadro = [&](double A, double B)
		{
			const PuntoPlano PA = P + N * A, PB = P + N * B;
			return CuadroDeMarca{{PA, PB, PB + U * 400.0, PA + U * 400.0}};
		};
		if (!Discontinua) return {Cuadro(Desde, Hasta)};
		std::vector<CuadroDeMarca> Trazos;
		// Dashes of 800 with gaps of 400, the last one clipped: 0 to 3000 ends with 2400 to 3000.
		for (double X = Desde; X < Hasta; X += 1200.0) Trazos.push_back(Cuadro(X, std::min(X + 800.0, Hasta)));
		return Trazos;
	}
}
