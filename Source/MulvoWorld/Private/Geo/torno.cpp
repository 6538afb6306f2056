// The lathe of the mesh kit: a profile swept round an axis parallel to x.
#include "Geo/malla_geo.h"

#include <cmath>

namespace mulvo::escena::geo
{
	void MallaGeo::Torno(const Vector3d& Inicio, const std::vector<Vector2f>& Perfil, const ColorLineal& Color, const Vector3f& Origen,
	                     int32_t Lados)
	{
		// Fewer than three sides or two profile points enclose no surface; the mesh is then left
		// as it was.
		if (Lados < 3 || Perfil.size() < 2) return;
		const uint32_t V0 = NumVertices();
		const uint32_t Anillo = uint32_t(Lados) + 1; // the seam twice, for the texture
		for (const Vector2f& P : Perfil)
			for (int32_t K = 0; K <= Lados; ++K)
			{
				const double A = 2.0 * 3.14159265358979323846 * K / Lados;
				const double C = std::cos(A), S = std::sin(A);
				// P.X runs back from Inicio towards minus x and P.Y is the radius. The scaling by
				// 100 is done in double, before the cast to float and the shift by Origen.
				const Vector3f Pos{float((Inicio.X - P.X) * 100.0) - Origen.X, float((Inicio.Y + P.Y * C) * 100.0) - Origen.Y,
				                   float((Inicio.Z + P.Y * S) * 100.0) - Origen.Z};
				const uint32_t V = Vertice(Pos, {float(K) / float(Lados), P.X}, Color);
				Normales[V] = {0.f, float(C), float(S)};
			}
		for (uint32_t I = 0; I + 1 < uint32_t(Perfil.size()); ++I)
			for (uint32_t K = 0; K < uint32_t(Lados); ++K)
			{
				// With 8 sides Anillo is 9, so I = 1, K = 2 gives V0 + 11, 12, 20 and 21.
				const uint32_t A = V0 + I * Anillo + K, B = A + 1, C = A + Anillo, D = C + 1;
				const double Ang = 2.0 * 3.14159265358979323846 * (K + 0.5) / Lados;
				const Vector3f Fuera{0.f, float(std::cos(Ang)), float(std::sin(Ang))};
				Triangulo(A, B, D, Fuera);
				Triangulo(A, D, C, Fuera);
			}
	}
}
