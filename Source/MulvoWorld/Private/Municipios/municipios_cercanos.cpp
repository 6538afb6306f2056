/*
 * Collects the towns within a radius by testing the 32 km zones around a point, and returns them
 * nearest first.
 */
#include "Municipios/municipios_cercanos.h"

#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mulvo::escena
{
	std::vector<Municipio> municipios_en_radio(int64_t XMm, int64_t YMm, int64_t RadioKm)
	{
		const int64_t ZX = div_piso(XMm, 32000000), ZY = div_piso(YMm, 32000000);
		// The extra zone covers a point close to its zone's border: 40 km searches 2 zones each
		// way. A negative radius still searches, but its negative reach accepts no distance.
		const int64_t K = std::max<int64_t>(RadioKm, 0) / 32 + 1;
		const double Alcance = double(RadioKm) * 1e6;
		std::vector<std::pair<double, Municipio>> Hallados;
		for (int64_t DX = -K; DX <= K; ++DX)
			for (int64_t DY = -K; DY <= K; ++DY)
			{
				std::optional<Municipio> M = municipio_de_zona(ZX + DX, ZY + DY);
				if (!M) continue;
				const double D = M->DistanciaAlCentro(XMm, YMm);
				if (D <= Alcance) Hallados.emplace_back(D, std::move(*M));
			}
		// Stable: towns at the same distance keep the zone order.
		std::stable_sort(Hallados.begin(), Hallados.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		std::vector<Municipio> R;
		R.reserve(Hallados.size());
		for (auto& H : Hallados) R.push_back(std::move(H.second));
		return R;
	}
}
