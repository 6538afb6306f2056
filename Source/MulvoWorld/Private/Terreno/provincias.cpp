/*
 * Divides the map into provinces by nearest seed: each 64 km square holds one hashed point, and a
 * position goes to the closest among its own square and the eight around it. The winning seed's
 * hash then picks the province row, so positions that share a seed share a province.
 */
#include "Terreno/provincias.h"

#include "Terreno/ruido.h"

#include <cmath>

namespace mulvo::escena
{
	SemillaDeProvincia semilla_de_provincia(std::int64_t X, std::int64_t Y)
	{
		const std::int64_t Cx = div_piso(X, 64), Cy = div_piso(Y, 64);
		// Measures from the middle of the kilometre cell.
		const double Px = static_cast<double>(X) + 0.5, Py = static_cast<double>(Y) + 0.5;
		SemillaDeProvincia Mejor;
		double MejorDistancia = 0.0;
		bool Hay = false;
		for (std::int64_t Gx = Cx - 1; Gx <= Cx + 1; ++Gx)
			for (std::int64_t Gy = Cy - 1; Gy <= Cy + 1; ++Gy)
			{
				const std::uint64_t H = splitmix64(splitmix64(static_cast<std::uint64_t>(Gy) ^ SalProvincias) ^ (static_cast<std::uint64_t>(Gx) * GoldenGamma));
				// 9.6 to 54.36 km inside its 64 km square.
				const double Sx = static_cast<double>(H % 1000) * 0.0448 + 9.6 + 64.0 * static_cast<double>(Gx);
				const double Sy = static_cast<double>((H >> 12) % 1000) * 0.0448 + 9.6 + 64.0 * static_cast<double>(Gy);
				const double D = std::hypot(Sx - Px, Sy - Py);
				if (!Hay || D < MejorDistancia)
				{
					Hay = true;
					MejorDistancia = D;
					Mejor = {Sx, Sy, H};
				}
			}
		return Mejor;
	}

	const Provincia& provincia_de(const SemillaDeProvincia& Semilla)
	{
		return provincia(Semilla.Hash % NumProvincias);
	}
}
