#pragma once
// Where the player's rotorcraft stands: the first open aerodrome of a list that has a runway
// end (a heliport has none), and the spot 80 m square off that end on the right of its heading.
#include "Aviacion/aerodromo.h"
#include "Aviacion/plano_de_aerodromo.h"

#include <functional>
#include <optional>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct PistaElegida
	{
		size_t Indice = 0; // in the list
		CabeceraDePista Cabecera;
	};
	// The aerodromes in their order (nearest first); Etapa gives each one's stage this month.
	std::optional<PistaElegida> pista_para_helicoptero(const std::vector<Aerodromo>& Cerca,
	                                                   const std::function<FaseDeAerodromo(const Aerodromo&)>& Etapa);

	// In the flight frame of the aerodrome at (Ax, Ay) mm: metres north and east, and the heading (rad).
	struct PuestoJuntoALaPista
	{
		double Norte = 0, Este = 0, Rumbo = 0;
	};
	PuestoJuntoALaPista puesto_junto_a_la_pista(const CabeceraDePista& Cabecera, double Ax, double Ay);
}
