/*
 * Turns the hour into a lamp brightness from 0 to 1 and finds the lamps nearest to a point.
 */
#include "Urbanismo/alumbrado.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mulvo::escena
{
	double factor_de_alumbrado(double Hora)
	{
		if (!std::isfinite(Hora)) return 0.0;
		// The second fmod brings negative hours into range: -1 becomes 23.
		const double A = std::fmod(std::fmod(Hora, 24.0) + 24.0, 24.0);
		if (A >= 21.0 || A < 6.5) return 1.0;
		// Dusk rises linearly, so 20.25 gives 0.5.
		if (A >= 19.5) return (A - 19.5) * 2.0 / 3.0;
		if (A >= 8.0) return 0.0;
		return (8.0 - A) * 2.0 / 3.0;
	}

	std::vector<size_t> farolas_mas_cercanas(const std::vector<geo::Vector3f>& Farolas, const geo::Vector3f& Punto, size_t N)
	{
		std::vector<std::pair<float, size_t>> Distancias(Farolas.size());
		for (size_t I = 0; I < Farolas.size(); ++I)
		{
			const geo::Vector3f D = Farolas[I] - Punto;
			Distancias[I] = {D.X * D.X + D.Y * D.Y + D.Z * D.Z, I};
		}
		N = std::min(N, Distancias.size());
		// Squared distances order the same as real ones; ties go to the lower index.
		std::partial_sort(Distancias.begin(), Distancias.begin() + std::ptrdiff_t(N), Distancias.end());
		std::vector<size_t> Cercanas(N);
		for (size_t I = 0; I < N; ++I) Cercanas[I] = Distancias[I].second;
		return Cercanas;
	}
}
