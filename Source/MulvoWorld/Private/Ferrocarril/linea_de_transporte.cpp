#include "Ferrocarril/linea_de_transporte.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	ParametrosDeLinea parametros_de_linea(uint8_t Tipo)
	{
		if (Tipo == 1) return {320, 1100.0, 7.0, 150, 85.0, 36};
		if (Tipo == 2) return {80, 260.0, 0.0, 90, 18.0, 80};
		return {};
	}

	int32_t LineaDeTransporte::MinutosDeViaje() const
	{
		const double V = parametros_de_linea(Tipo).VelocidadKmh;
		const long M = std::lround(LongitudKm / V * 60.0);
		return int32_t(std::max<long>(M + 3, 5) + long(Paradas.size()));
	}

	int32_t LineaDeTransporte::AnoDeApertura(uint8_t Estado) const
	{
		if (Apertura >= 0 || Estado == 1) return 1996 + Apertura;
		return int32_t(1880 + Id % 60);
	}
}
