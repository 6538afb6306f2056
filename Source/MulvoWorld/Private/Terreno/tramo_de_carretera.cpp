/*
 * Decides whether a road can join the settlements of two zones, and of which class. The ranks of
 * both ends give the best class to try; each failure moves to the next, which allows a steeper
 * grade, until one passes or none is left.
 */
#include "Terreno/tramo_de_carretera.h"

#include "Terreno/altura_del_suelo.h"
#include "Terreno/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <algorithm>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		// Steepest grade per mille of each road class.
		constexpr std::int64_t PendientesDeClase[5] = {40, 60, 80, 100, 150};
	}

	bool trazado_viable(std::int64_t X0, std::int64_t Y0, std::int64_t X1, std::int64_t Y1, std::int64_t Pendiente)
	{
		const std::int64_t N = std::max(std::abs(X1 - X0), std::abs(Y1 - Y0));
		std::int64_t Mares = 0, Anterior = 0;
		for (std::int64_t S = 0; S <= N; ++S)
		{
			// Rounding down makes both directions of a link visit the same nodes.
			const std::int64_t X = N == 0 ? X0 : X0 + div_piso(S * (X1 - X0), N);
			const std::int64_t Y = N == 0 ? Y0 : Y0 + div_piso(S * (Y1 - Y0), N);
			const std::int64_t H = altura_de_nodo(X, Y);
			if (H < 0)
			{
				if (++Mares > 2) return false;
			}
			else
			{
				Mares = 0;
			}
			// A step is one node, or 1 km, along the longer axis, so a difference in metres reads
			// as per mille.
			if (S >= 1 && std::abs(H - Anterior) > Pendiente) return false;
			Anterior = H;
		}
		return true;
	}

	std::optional<TramoDeCarretera> tramo_entre_nodos(std::int64_t ZX0, std::int64_t ZY0, std::int64_t ZX1, std::int64_t ZY1)
	{
		const SitioDePoblacion A = sitio_de_poblacion(ZX0, ZY0);
		if (!A.Encontrado) return std::nullopt;
		const SitioDePoblacion B = sitio_de_poblacion(ZX1, ZY1);
		if (!B.Encontrado) return std::nullopt;
		const std::int64_t Menor = std::min(A.Rango, B.Rango);
		std::int64_t Clase = 3;
		if (A.Rango == 3 && B.Rango == 3) Clase = 0;
		else if (Menor >= 2) Clase = 1;
		else if (Menor == 1) Clase = 2;
		// Two rank 3 towns with a worst step of 70 fail classes 0 and 1 and get class 2.
		for (; Clase <= 4; ++Clase)
			if (trazado_viable(A.X, A.Y, B.X, B.Y, PendientesDeClase[Clase]))
				return TramoDeCarretera{A.X, A.Y, B.X, B.Y, Clase, PendientesDeClase[Clase]};
		return std::nullopt;
	}
}
