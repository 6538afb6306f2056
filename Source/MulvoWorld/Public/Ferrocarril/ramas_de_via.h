#pragma once
// The parameters of one drawn track by its kind, year and speed (the diverging
// track of a turnout is eje_desviado, trazado_en_planta.h).

#include <cstdint>

namespace mulvo::escena::ferrovia
{
	// One drawn track's parameters; the track, sleeper and catenary builders read them by letter.
	struct ParametrosDeVia
	{
		uint8_t tipo = 0;
		uint8_t epoca_de_traviesas = 0; // 0 up to 1940, 1 to 2004, 2 from 2005
		double A = 0, B = 0, C = 0, D = 0, E = 0;
		uint8_t F1 = 0, F2 = 0;
		double G = 0;
		uint8_t H = 0;

		friend bool operator==(const ParametrosDeVia&, const ParametrosDeVia&) = default;
	};
	// Tipo: 4 high-speed, 1-3 main tracks by electrification, 0 others; Ancho the gauge figure.
	ParametrosDeVia parametros_de_via(uint8_t Tipo, int32_t Ancho, int32_t Ano, int32_t Velocidad);
}
