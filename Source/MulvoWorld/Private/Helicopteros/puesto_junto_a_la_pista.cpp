/*
 * Picks the first nearby aerodrome that is open and has a runway threshold, and works out a spot
 * beside a threshold in the flight frame.
 */
#include "Helicopteros/puesto_junto_a_la_pista.h"

#include <cmath>

namespace mulvo::escena::aviacion
{
	std::optional<PistaElegida> pista_para_helicoptero(const std::vector<Aerodromo>& Cerca,
	                                                   const std::function<FaseDeAerodromo(const Aerodromo&)>& Etapa)
	{
		for (size_t I = 0; I < Cerca.size(); ++I)
		{
			const FaseDeAerodromo F = Etapa(Cerca[I]);
			if (!F.HayAbierta) continue;
			const TrazadoDeAerodromo Plano = trazado_de_aerodromo(Cerca[I], F.ClaseAbierta, 1.0);
			if (Plano.Cabeceras.empty()) continue;
			return PistaElegida{I, Plano.Cabeceras.front()};
		}
		return std::nullopt;
	}

	PuestoJuntoALaPista puesto_junto_a_la_pista(const CabeceraDePista& C, double Ax, double Ay)
	{
		// Runway headings run from +y of the world (south) towards +x; the flight frame's from north.
		const double D = std::fmod(540.0 - C.Rumbo, 360.0) * 3.14159265358979323846 / 180.0;
		// The spot lies 80 m to the right of the threshold, looking along the heading: D = 0 adds
		// 80 to east and nothing to north.
		return {-(C.Y - Ay) / 1000.0 - 80.0 * std::sin(D), (C.X - Ax) / 1000.0 + 80.0 * std::cos(D), D};
	}
}
