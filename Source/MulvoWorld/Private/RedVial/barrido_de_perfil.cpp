/*
 * Sweeps an open cross section along a polyline, making one quad per profile edge and line
 * segment. Quads share no vertices, so each keeps a flat normal of its own. Lines or profiles with
 * fewer than two points add nothing.
 */
#include "RedVial/barrido_de_perfil.h"

#include <cmath>

namespace mulvo::escena
{
	using geo::Vector2f;
	using geo::Vector3f;

	void barrer_perfil(geo::MallaGeo& Malla, const LineaGeo& Linea, const std::vector<Vector2f>& Perfil, const geo::ColorLineal& Color,
	                   bool DosCaras)
	{
		if (Linea.size() < 2 || Perfil.size() < 2) return;
		for (size_t I = 1; I < Linea.size(); ++I)
		{
			const Vector3f A = Linea[I - 1], B = Linea[I];
			const RumboDeTramo R = rumbo_de_tramo(A, B);
			const float U = R.Largo * 0.01f;
			for (size_t K = 1; K < Perfil.size(); ++K)
			{
				const float L0 = Perfil[K - 1].X, H0 = Perfil[K - 1].Y, L1 = Perfil[K].X, H1 = Perfil[K].Y;
				// (a, c) is perpendicular to the profile edge and is flipped when it points
				// towards the centre line. A flat edge centred on the line has no outer side, so
				// it is turned upwards: from -7.5 to 7.5, c = -15 becomes 15.
				float a = H1 - H0, c = L0 - L1;
				const float Lado = (L0 + L1) * (H1 - H0);
				if (Lado < 0.f || (std::abs(L0 + L1) < 0.001f && L1 > L0))
				{
					a = -a;
					c = -c;
				}
				const Vector3f N = geo::Unitario({a * R.S.X, a * R.S.Y, c}, R.S);
				const Vector3f Esquinas[4] = {
					A + R.S * L0 + Vector3f{0, 0, H0},
					B + R.S * L0 + Vector3f{0, 0, H0},
					B + R.S * L1 + Vector3f{0, 0, H1},
					A + R.S * L1 + Vector3f{0, 0, H1},
				};
				// Front texture runs 1 per 100 units and restarts at 0 on each line segment.
				const Vector2f Delante[4] = {{0, H0 * 0.01f}, {U, H0 * 0.01f}, {U, H1 * 0.01f}, {0, H1 * 0.01f}};
				static constexpr Vector2f Detras[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
				for (int Cara = 0; Cara < (DosCaras ? 2 : 1); ++Cara)
				{
					const Vector3f Nc = Cara == 0 ? N : N * -1.f;
					// The back face needs its own vertices because its normal is opposite and its
					// texture coordinates differ.
					const uint32_t V0 = Malla.NumVertices();
					for (int E = 0; E < 4; ++E)
					{
						const uint32_t V = Malla.Vertice(Esquinas[E], Cara == 0 ? Delante[E] : Detras[E], Color);
						Malla.Normales[V] = Nc;
					}
					Malla.Triangulo(V0, V0 + 1, V0 + 2, Nc);
					Malla.Triangulo(V0, V0 + 2, V0 + 3, Nc);
				}
			}
		}
	}
}
