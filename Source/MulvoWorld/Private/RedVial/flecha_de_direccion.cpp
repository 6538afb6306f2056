/*
 * Draws a lane arrow as separate polygons: a shaft, a head for straight on, and a slanted branch
 * with its own head for each turn set in Marcas.
 */
#include "RedVial/flecha_de_direccion.h"

namespace mulvo::escena
{
	void flecha_de_direccion(std::vector<std::vector<PuntoPlano>>& Poligonos, PuntoPlano Origen, PuntoPlano Direccion,
	                         uint8_t Marcas, double Longitud)
	{
		// Cleared before the early return, so a lane without marks leaves no old polygons behind.
		Poligonos.clear();
		if ((Marcas & 7) == 0) return;
		const bool bRecto = (Marcas & 1) != 0;
		const PuntoPlano N{-Direccion.Y, Direccion.X};
		const double L = Longitud;
		const double E = 0.02 * L, F = 0.07 * L, H = (bRecto ? 0.76 : 0.55) * L;
		const auto en = [&](double A, double C) { return PuntoPlano{Origen.X + A * Direccion.X + C * N.X, Origen.Y + A * Direccion.Y + C * N.Y}; };
		Poligonos.push_back({en(0, -E), en(0, E), en(H, E), en(H, -E)});
		if (bRecto) Poligonos.push_back({en(H, -F), en(L, 0), en(H, F)});
		// The branches leave the shaft at 45 degrees: left (bit 2) first, then right (bit 1).
		const double T = bRecto ? 0.3 * L : H - E;
		const double E2 = E * 0.7071067811865476;
		const double K = 0.4949747468305833 * F, Q = 0.09 * L;
		for (const auto& [Bit, O] : {std::pair<uint8_t, double>{4, 1.0}, std::pair<uint8_t, double>{2, -1.0}})
		{
			if ((Marcas & Bit) == 0) continue;
			Poligonos.push_back({en(T + E2, -E2 * O), en(T + F + E2, (F - E2) * O), en(T + F - E2, (F + E2) * O), en(T - E2, E2 * O)});
			Poligonos.push_back({en(T + F + K, (F - K) * O), en(T + F + Q, (F + Q) * O), en(T + F - K, (F + K) * O)});
		}
	}
}
