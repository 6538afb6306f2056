/*
 * Finds what the player is looking at by treating candidates as spheres and measuring how far they
 * lie off the line of sight. elegir_en_cono runs en_el_cono on the candidates and keeps the best;
 * entrada_en_caja separately finds where a segment enters a box.
 */
#include "Manos/lo_mirado.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	bool en_el_cono(LoMirado& E, const OjoQueMira& Ojo, const PuntoMirable& P, double AnguloMaximo, double Alcance)
	{
		const double Wx = P.X - Ojo.X, Wy = P.Y - Ojo.Y, Wz = P.Z - Ojo.Z;
		// Distance along the line of sight, which needs a direction of length 1; zero or less
		// means behind the eye.
		const double A = Wx * Ojo.DX + Wy * Ojo.DY + Wz * Ojo.DZ;
		const double D = std::sqrt(Wx * Wx + Wy * Wy + Wz * Wz);
		if (A <= 0.0 || D - P.Radio > Alcance) return false;
		// Rounding can make the difference slightly negative, and the root would then be NaN.
		const double Lado = std::sqrt(std::max(0.0, D * D - A * A));
		const double Hueco = Lado - P.Radio;
		const bool Dentro = Hueco <= 0.0;
		// Measured to the sphere's edge: 300 ahead, 40 aside and radius 10 give atan(30/300),
		// about 5.7 degrees.
		const double Angulo = Dentro ? 0.0 : std::atan2(Hueco, A) * 57.29577951308232;
		if (Angulo > AnguloMaximo) return false;
		E.Angulo = Angulo;
		E.Distancia = D;
		E.Dentro = Dentro ? 1 : 0;
		E.AlCentro = std::atan2(Lado, A) * 57.29577951308232;
		return true;
	}

	void elegir_en_cono(LoMirado& E, const OjoQueMira& Ojo, std::span<const PuntoMirable> Puntos, double AnguloMaximo, double Alcance)
	{
		E = {};
		for (size_t I = 0; I < Puntos.size(); ++I)
		{
			const PuntoMirable& P = Puntos[I];
			LoMirado C;
			if (!P.Mirable || !en_el_cono(C, Ojo, P, AnguloMaximo, Alcance)) continue;
			bool Gana = E.Indice < 0;
			if (!Gana)
			{
				// Being inside the sphere wins first, then a lead of over 1.5 degrees, then the
				// lower Prioridad, then the shorter distance.
				if (C.Dentro != E.Dentro) Gana = C.Dentro;
				else if (C.Dentro && std::abs(C.AlCentro - E.AlCentro) > 1.5) Gana = C.AlCentro < E.AlCentro;
				else if (std::abs(C.Angulo - E.Angulo) > 1.5) Gana = C.Angulo < E.Angulo;
				else
				{
					const uint8_t Actual = Puntos[size_t(E.Indice)].Prioridad;
					Gana = P.Prioridad < Actual || (P.Prioridad == Actual && C.Distancia < E.Distancia);
				}
			}
			if (!Gana) continue;
			E = C;
			E.Indice = int32_t(I);
		}
	}

	double entrada_en_caja(const double A[3], const double B[3], const double Min[3], const double Max[3])
	{
		// The part of the segment inside the box, as fractions, narrowed axis by axis. A start
		// inside the box gives 0.
		double Desde = 0.0, Hasta = 1.0;
		for (int I = 0; I < 3; ++I)
		{
			const double D = B[I] - A[I];
			if (D == 0.0)
			{
				if (A[I] < Min[I] || A[I] > Max[I]) return -1.0;
				continue;
			}
			double T0 = (Min[I] - A[I]) / D, T1 = (Max[I] - A[I]) / D;
			if (T0 > T1) std::swap(T0, T1);
			Desde = std::max(Desde, T0);
			Hasta = std::min(Hasta, T1);
			if (Desde > Hasta) return -1.0;
		}
		return Desde * std::sqrt((B[0] - A[0]) * (B[0] - A[0]) + (B[1] - A[1]) * (B[1] - A[1]) + (B[2] - A[2]) * (B[2] - A[2]));
	}
}
