#include "Empresas/formatos_de_numero.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// A value beyond the integers (or no number) is written as its nearest limit, never undefined.
		long long redondo(double X)
		{
			if (!(X == X)) return 0;
			if (X >= 9.2e18) return INT64_MAX;
			if (X <= -9.2e18) return INT64_MIN;
			return std::llround(X);
		}
	}

	std::string texto_de_rpm(double Rpm) { return std::to_string(redondo(Rpm)) + " rpm"; }

	std::string texto_de_nudos(double MetrosPorSegundo) { return std::to_string(redondo(MetrosPorSegundo * 1.9438444924406046)); }

	std::string texto_de_ano_del_paso(int32_t Paso) { return std::to_string((int64_t(Paso) + 6) / 12 + 1996); }
}
