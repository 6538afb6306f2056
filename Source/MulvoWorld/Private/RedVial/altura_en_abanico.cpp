/*
 * Finds which triangle between the fan's centre and a contour edge holds the point, and blends the
 * three heights; input and result are in centimetres, the fan in millimetres.
 */
#include "RedVial/altura_en_abanico.h"

#include <cmath>

namespace mulvo::escena
{
	float AlturaEnAbanico::operator()(float XCm, float YCm) const
	{
		const AbanicoPavimentado& A = *Abanico;
		const double Base = double(A.AlturaBase), HC = double(A.AlturaDelCentro);
		const double PX = double(XCm) * 10.0 - A.CentroX, PY = double(YCm) * 10.0 - A.CentroY;
		const size_t N = A.Contorno.size();
		constexpr double Tolerancia = 1e-9;
		for (const bool Sector : {false, true})
		{
			if (Sector && !PorSectores) break;
			for (size_t I = 0; I < N; ++I)
			{
				const PuntoDeAbanico& P1 = A.Contorno[I];
				const PuntoDeAbanico& P2 = A.Contorno[(I + 1) % N];
				const double X1 = double(P1.X) - A.CentroX, Y1 = double(P1.Y) - A.CentroY;
				const double X2 = double(P2.X) - A.CentroX, Y2 = double(P2.Y) - A.CentroY;
				const double D = X1 * Y2 - X2 * Y1;
				if (std::abs(D) < Tolerancia) continue;
				const double U = (PX * Y2 - X2 * PY) / D;
				const double V = (X1 * PY - PX * Y1) / D;
				// U and V weigh the edge's two ends. The second pass drops the outer limit, so a
				// point beyond the contour extends its sector's plane; with no match the centre's
				// height is returned.
				if (U < -Tolerancia || V < -Tolerancia || (!Sector && U + V > 1.0 + Tolerancia)) continue;
				return float((HC + U * (P1.Z - HC) + V * (P2.Z - HC) - Base) * 0.1);
			}
		}
		return float((HC - Base) * 0.1);
	}
}
