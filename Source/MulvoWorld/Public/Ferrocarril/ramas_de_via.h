#pragma once
// Tracks grown from a line's axis: the diverging track of a turnout, and the
// parameters of one drawn track by its kind, year and speed.
#include "Ferrocarril/desvio_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"

#include <cstdint>

namespace mulvo::escena::ferrovia
{
	// The diverging track of a turnout at chainage En of the axis: the curve of the turnout's radius
	// through its angle, to the left when the design says so, then Recta m straight; chainage from 0,
	// heights those of the main axis alongside.
	EjeFerroviario rama_de_desvio(const EjeFerroviario& Eje, double En, const DesvioDeVia& Desvio, double Recta);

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
