/*
 * Appends a flat hexagon facing along X as a fan of four triangles from its first point, so the
 * points must go round a convex outline in order; Signo is the normal's X and must be 1 or -1.
 */
#include "Geo/hexagono_lateral.h"

#include "Geo/malla_geo.h"

namespace mulvo::escena::geo
{
	void anadir_hexagono_lateral(MallaGeo& Malla, const std::array<Vector3f, 6>& Puntos, float Signo, const ColorLineal& Color)
	{
		const uint32_t Base = Malla.NumVertices();
		for (const Vector3f& P : Puntos)
		{
			Malla.Posiciones.push_back(P);
			Malla.Normales.push_back({Signo, 0.f, 0.f});
			Malla.Tangentes.push_back({1.f, 0.f, 0.f});
			Malla.UVs.push_back({P.Y * 0.01f, P.Z * 0.01f});
			Malla.Colores.push_back(Color);
		}
		const Vector3f& F = Puntos[0];
		for (uint32_t I = 1; I < 5; ++I)
		{
			const Vector3f& A = Puntos[I];
			const Vector3f& B = Puntos[I + 1];
			// Swaps the last two corners when the turn disagrees with Signo: (y, z) points (0,0),
			// (1,0), (1,1) with Signo 1 give -1, so they are swapped.
			const float Giro = ((B.Y - F.Y) * (A.Z - F.Z) - (B.Z - F.Z) * (A.Y - F.Y)) * Signo;
			const uint32_t Previo = Base + I, Siguiente = Base + I + 1;
			Malla.Indices.insert(Malla.Indices.end(), {Base, Giro < 0.f ? Siguiente : Previo, Giro < 0.f ? Previo : Siguiente});
		}
	}
}
