#pragma once
// The overhead line of a track: mast positions counted from the start of the
// axis (so they stay put as the drawn window moves), masts with their arms, and
// the wires between them once the line is electrified.
#include "Ferrocarril/eje_ferroviario.h"
#include "Geo/malla_geo.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena::ferrovia
{
	struct DisposicionDeCatenaria
	{
		float AlturaDelHilo = 530.f;        // cm above the rail top
		float AlturaDelSustentador = 670.f; // cm above the rail top
		float AlturaDelPoste = 820.f;       // cm above the rail top
		float SeparacionDelPoste = 330.f;   // cm from the track axis
		float Vano = 6000.f;                // cm, nominal span
		float Descentramiento = 20.f;       // cm, stagger of the contact wire
	};

	DisposicionDeCatenaria disposicion_de_catenaria(uint8_t Clase);
	// 0 nothing, 1 masts and arms (the two years before the wires), 2 masts, arms and wires.
	uint8_t modo_de_catenaria(int32_t AnoDeElectrificacion, int32_t Ano);
	std::vector<double> postes_de_catenaria(const EjeFerroviario& Eje, const DisposicionDeCatenaria& D, double Desde, double Hasta);
	// Lado +1 puts the masts to the left of the direction of travel, -1 to the right.
	geo::MallaGeo catenaria(const EjeFerroviario& Eje, double Desde, double Hasta, double Ox, double Oy, double Oz, uint8_t Clase, uint8_t Modo,
		float Lado);
}
