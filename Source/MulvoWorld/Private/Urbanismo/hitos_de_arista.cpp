#include "Urbanismo/hitos_de_arista.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	std::vector<EstacionDeHito> estaciones_de_hitos(double A, double B, double C, double E, double Largo)
	{
		const int64_t N = std::max<int64_t>(1, int64_t(std::floor(std::hypot(C - A, E - B) * 1e-4)));
		std::vector<EstacionDeHito> R;
		R.reserve(size_t(N + 1));
		for (int64_t I = 0; I <= N; ++I)
		{
			const double F = double(I) / double(N);
			R.push_back({std::clamp(A + F * (C - A), 0.0, std::max(Largo, 0.0)), B + F * (E - B)});
		}
		return R;
	}
}
