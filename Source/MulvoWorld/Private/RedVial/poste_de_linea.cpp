/*
 * Builds the meshes of one line post: the shaft goes into slot 0, the crossarm into slot 1 and the
 * insulators mainly into slot 2. Positions and lengths from P are scaled by 0.1, and the direction
 * vector gives the yaw.
 */
#include "RedVial/poste_de_linea.h"

#include <cmath>

namespace mulvo::escena
{
	MallasDePoste& malla_de_poste_de_linea(MallasDePoste& Salida, const PosteDeLinea& P)
	{
		using geo::Vector3f;
		// Emptied first, so a reused Salida keeps nothing of an earlier post.
		for (geo::MallaGeo& M : Salida.Mallas) M = geo::MallaGeo{};
		const float R = float(std::atan2(P.DireccionY, P.DireccionX));
		const float X = float(P.X * 0.1), Y = float(P.Y * 0.1), Z = float(P.Z * 0.1), H = float(P.AltoDePoste * 0.1);
		const float DX = float(P.DireccionX), DY = float(P.DireccionY);
		if (P.TipoDePoste == 1)
			Salida.Mallas[0].Pilar({X, Y, Z}, 9, 13, 6, 7, H + 60, R, geo::Blanco);
		else
			Salida.Mallas[0].Tronco({X, Y, Z}, {X, Y, Z + H + 60}, 11, 8, 10, geo::Blanco);

		const int32_t N = P.Conductores;
		if (N <= 1)
		{
			Salida.Mallas[1].Tronco({X, Y, Z + H}, {X - 25 * std::sin(R), Y + 25 * std::cos(R), Z + H}, 3, 3, 6, geo::Blanco);
			return Salida;
		}
		// Half the conductor span in output units, plus 25: three conductors 1000 apart give 2 *
		// 0.05 * 1000 + 25 = 125.
		const float Alcance = float((N - 1) * 0.05 * P.Separacion + 25.0);
		Salida.Mallas[1].Pilar({X, Y, Z + H - 6 - (N == 3 ? 60.f : 0.f)}, 4, Alcance, 4, Alcance, 8, R, geo::Blanco);
		for (int32_t I = 0; I < N; ++I)
		{
			const double A = (I - (N - 1) / 2.0) * P.Separacion;
			// The outer two of three sit 60 lower, like the crossarm.
			const bool Bajo = N == 3 && I != 1;
			const float E = Z + H - (Bajo ? 60.f : 0.f);
			const float PX = float(X - A * DY * 0.1), PY = float(Y + A * DX * 0.1);
			if (P.TipoDeAislador == 2)
			{
				Salida.Mallas[1].Tronco({PX, PY, E - 2}, {PX, PY, E + 30}, 1.5f, 1.5f, 6, geo::Blanco);
				for (int J = 0; J < 2; ++J)
					Salida.Mallas[2].Tronco({PX, PY, E + 8 + 12.f * J}, {PX, PY, E + 12 + 12.f * J}, 12.5f, 3, 12, {0.55f, 0.72f, 0.62f, 1});
			}
			else
				Salida.Mallas[2].Tronco({PX, PY, E - 2}, {PX, PY, E + 9}, 4, 2, 8, {0.92f, 0.9f, 0.86f, 1});
		}
		return Salida;
	}
}
