/*
 * Builds a flat arrow as two polygons, shaft and head, or leaves the list empty when bit 0 of
 * Marcas is clear.
 */
#include "Ferrocarril/flecha_de_direccion.h"

namespace mulvo::escena
{
	void flecha_de_direccion(std::vector<std::vector<PuntoPlano>>& Poligonos, PuntoPlano Origen, PuntoPlano Direccion,
	                         uint8_t Marcas, double Longitud)
	{
		Poligonos.clear();
		if ((Marcas & 1) == 0) return;
		const PuntoPlano N{-Direccion.Y, Direccion.X};
		// Length 100 gives a shaft 4 wide up to 76, then a head 14 wide.
		const double E = 0.02 * Longitud, F = 0.07 * Longitud, H = 0.76 * Longitud;
		const auto en = [&](double A, double C) { return PuntoPlano{Origen.X + A * Direccion.X + C * N.X, Origen.Y + A * Direccion.Y + C * N.Y}; };
		Poligonos.push_back({en(0, -E), en(0, E), en(H, E), en(H, -E)});
		Poligonos.push_back({en(H, -F), en(Longitud, 0), en(H, F)});
	}
}
