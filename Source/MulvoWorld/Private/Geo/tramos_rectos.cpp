#include "Geo/tramos_rectos.h"

#include <cmath>

namespace mulvo::escena::geo
{
	std::vector<int32_t> muestras_en_tramos_rectos(const std::vector<float>& T, const std::vector<std::vector<float>>& Alturas, float Tolerancia,
	                                               const std::vector<uint8_t>& Fijas)
	{
		const int32_t N = int32_t(T.size()) - 1;
		std::vector<int32_t> Salida;
		if (N < 0) return Salida;
		for (const std::vector<float>& A : Alturas)
			if (A.size() != T.size()) // heights that do not match the samples: every sample kept
			{
				for (int32_t I = 0; I <= N; ++I) Salida.push_back(I);
				return Salida;
			}
		// Whether every sample strictly between I and K lies on the line from I to K in every profile.
		const auto recto = [&](int32_t I, int32_t K) {
			const double Largo = double(T[size_t(K)]) - double(T[size_t(I)]);
			if (!(Largo > 0.0)) return false;
			for (const std::vector<float>& A : Alturas)
				for (int32_t M = I + 1; M < K; ++M)
				{
					const double F = (double(T[size_t(M)]) - double(T[size_t(I)])) / Largo;
					const double EnLaRecta = double(A[size_t(I)]) + (double(A[size_t(K)]) - double(A[size_t(I)])) * F;
					if (!(std::abs(double(A[size_t(M)]) - EnLaRecta) <= double(Tolerancia))) return false;
				}
			return true;
		};
		const auto fija = [&](int32_t I) { return size_t(I) < Fijas.size() && Fijas[size_t(I)] != 0; };
		Salida.push_back(0);
		for (int32_t I = 0; I < N;)
		{
			int32_t J = I + 1;
			while (J < N && !fija(J) && recto(I, J + 1)) ++J;
			Salida.push_back(J);
			I = J;
		}
		return Salida;
	}
}
