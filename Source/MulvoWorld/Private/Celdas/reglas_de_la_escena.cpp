/*
 * Plane geometry for placing things near streets, plus a small table by year. The clearance test
 * measures a segment against each street and stops at the first one too close. Distances are
 * worked out in doubles from integer coordinates.
 */
#include "Celdas/reglas_de_la_escena.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		struct P2
		{
			double X, Y;
		};

		double distancia_a(P2 P, P2 A, P2 B)
		{
			const double DX = B.X - A.X, DY = B.Y - A.Y, L2 = DX * DX + DY * DY;
			// Clamping keeps the nearest point on the segment rather than on its endless line. A
			// zero-length segment counts as the point A, which avoids dividing by zero.
			const double T = L2 > 0.0 ? std::clamp(((P.X - A.X) * DX + (P.Y - A.Y) * DY) / L2, 0.0, 1.0) : 0.0;
			return std::hypot(P.X - (A.X + T * DX), P.Y - (A.Y + T * DY));
		}

		// Sign of P against the line AB: -1, 0 or 1.
		int lado(P2 P, P2 A, P2 B)
		{
			const double C = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
			return (C > 0.0) - (C < 0.0);
		}

		double distancia_entre_segmentos(P2 A, P2 B, P2 C, P2 D)
		{
			// Detects a proper crossing, where each segment has its ends on opposite sides of the
			// other. Touching or collinear segments give a zero product and fall through to the
			// four end distances.
			if (lado(A, C, D) * lado(B, C, D) < 0 && lado(C, A, B) * lado(D, A, B) < 0) return 0.0;
			return std::min({distancia_a(A, C, D), distancia_a(B, C, D), distancia_a(C, A, B), distancia_a(D, A, B)});
		}
	}

	bool segmento_libre_de_ejes(const std::vector<SegmentoDeCalle>& Calles, const int64_t A[2], const int64_t B[2], int64_t Holgura)
	{
		const P2 PA{double(A[0]), double(A[1])}, PB{double(B[0]), double(B[1])};
		for (const SegmentoDeCalle& S : Calles)
		{
			const double D = distancia_entre_segmentos(PA, PB, {double(S.X0), double(S.Y0)}, {double(S.X1), double(S.Y1)});
			// The limit itself is allowed: with a half width of 3000 and a clearance of 1000, a
			// distance of 4000 passes and 3999 fails.
			if (D < double(S.SemiAncho) + double(Holgura)) return false;
		}
		return true;
	}

	void proyectar_en_segmento(ProyeccionEnSegmento& Salida, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t PX, int64_t PY)
	{
		const double DX = double(X1 - X0), DY = double(Y1 - Y0), L2 = DX * DX + DY * DY;
		// T runs from 0 at the first end to 1 at the second, and D2 stays squared. From (0, 0) to
		// (10, 0), point (4, 3) gives T = 0.4 and D2 = 9.
		Salida.T = L2 > 0.0 ? std::clamp((double(PX - X0) * DX + double(PY - Y0) * DY) / L2, 0.0, 1.0) : 0.0;
		const double EX = double(PX) - (double(X0) + Salida.T * DX), EY = double(PY) - (double(Y0) + Salida.T * DY);
		Salida.D2 = EX * EX + EY * EY;
	}

	uint8_t cargadores_por_ano(int32_t Ano)
	{
		if (Ano < 2012) return 0;
		// Upper years are inclusive: 2017 gives 1, 2018 gives 2, and 2023 goes straight to 4.
		if (Ano <= 2017) return 1;
		if (Ano <= 2022) return 2;
		return 4;
	}

}
