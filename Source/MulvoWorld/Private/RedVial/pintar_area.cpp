/*
 * Adds a polygon to a mesh as a fan from its first point, which suits convex outlines; fewer than
 * three points add nothing.
 */
#include "RedVial/pintar_area.h"

namespace mulvo::escena
{
	void pintar_area(geo::MallaGeo& Lote, const std::vector<geo::Vector3d>& Poligono)
	{
		if (Poligono.size() < 3) return;
		const uint32_t Primero = Lote.NumVertices();
		for (const geo::Vector3d& P : Poligono)
			Lote.Vertice({float(P.X), float(P.Y), float(P.Z)}, {float(P.X * 0.01), float(P.Y * 0.01)}, geo::Blanco);
		for (uint32_t I = 1; I + 1 < uint32_t(Poligono.size()); ++I) Lote.Triangulo(Primero, Primero + I, Primero + I + 1, {0, 0, 1});
	}
}
