/*
 * Works on plain arrays without the engine: builds a normal map from heights, halves an image into
 * a mip chain, and picks a percentile from samples.
 */
#include "Urbanismo/texturas_y_perfiles.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	LienzoDeTextura pintar_normales(const std::vector<uint8_t>& H, float Fuerza)
	{
		constexpr int32_t N = LienzoDeTextura::Lado;
		LienzoDeTextura L = textura_lisa(0xFF8080FFu);
		if (H.size() != size_t(N) * N) return L;
		// Indices wrap at the edges, so the normals tile without a seam. Adding N first keeps the
		// remainder positive for index -1.
		const auto A = [&](int32_t R, int32_t C) { return double(H[size_t((R + N) % N) * N + size_t((C + N) % N)]); };
		for (int32_t R = 0; R < N; ++R)
			for (int32_t C = 0; C < N; ++C)
			{
				const double Sx = -(A(R, C + 1) - A(R, C - 1)) * Fuerza / 255.0;
				const double Sy = -(A(R + 1, C) - A(R - 1, C)) * Fuerza / 255.0;
				const double Q = Sx * Sx + Sy * Sy + 1.0;
				const double U = Q > 1e-8 ? 1.0 / std::sqrt(Q) : 1.0;
				// Maps -1..1 to 0..255, truncating: level ground gives 127, 127, 255.
				const uint32_t Rojo = uint32_t((Sx * U + 1.0) * 127.5);
				const uint32_t Verde = uint32_t((Sy * U + 1.0) * 127.5);
				const uint32_t Azul = uint32_t((U + 1.0) * 127.5);
				L.Pixel(R, C) = 0xFF000000u | (Rojo << 16) | (Verde << 8) | Azul;
			}
		return L;
	}

	std::vector<std::vector<uint8_t>> cadena_de_mips(const std::vector<uint8_t>& Nivel0, int32_t Lado)
	{
		std::vector<std::vector<uint8_t>> Niveles{Nivel0};
		if (Lado < 1 || Nivel0.size() < size_t(Lado) * size_t(Lado) * 4) return Niveles;
		for (int32_t S = Lado; S >= 2; S /= 2)
		{
			const std::vector<uint8_t>& P = Niveles.back();
			const int32_t M = S / 2;
			std::vector<uint8_t> Q(size_t(M) * M * 4);
			for (int32_t Y = 0; Y < M; ++Y)
				for (int32_t X = 0; X < M; ++X)
					for (int32_t K = 0; K < 4; ++K)
					{
						const auto T = [&](int32_t Fila, int32_t Col) { return uint32_t(P[(size_t(Fila) * S + size_t(Col)) * 4 + K]); };
						// The added 2 rounds the division by four to nearest: values 1, 1, 2, 2
						// sum to 6, become 8 and give 2 instead of 1.
						const uint32_t Suma = T(2 * Y, 2 * X) + T(2 * Y + 1, 2 * X + 1) + T(2 * Y, 2 * X + 1) + T(2 * Y + 1, 2 * X) + 2;
						Q[(size_t(Y) * M + size_t(X)) * 4 + K] = uint8_t(Suma >> 2);
					}
			Niveles.push_back(std::move(Q));
		}
		return Niveles;
	}

	double percentil(std::vector<double>& Muestras, double Por100)
	{
		if (Muestras.empty()) return 0.0;
		std::sort(Muestras.begin(), Muestras.end());
		const double N = double(Muestras.size());
		// A percent that is not a number counts as 0.
		double K = std::ceil(Por100 / 100.0 * N);
		// Keeps the nearest rank between 1 and N. For ten samples, 85 percent gives 8.5, rounded
		// up to rank 9, which is index 8.
		if (!(K >= 1.0)) K = 1.0;
		if (K > N) K = N;
		const double V = Muestras[size_t(K) - 1];
		// The caller's samples are emptied, ready for the next batch, so a second percentile
		// cannot be taken from them.
		Muestras.clear();
		return V;
	}
}
