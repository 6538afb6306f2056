#pragma once
// The plain traffic pilot a launched flight flies with: the take-off roll and climb, then
// each waypoint of its route in turn on the control law (heading to the point, its altitude
// and speed); past the last point it holds heading and altitude. A circuit goes round again.
#include "Aviacion/datos_de_vuelo.h"
#include "Aviacion/piloto_automatico.h"

namespace mulvo::escena::aviacion
{
	// The controls for this frame; the law keeps the pilot's integrators.
	Mandos mandos_de_trafico(PilotoDeTrafico& Piloto, LeyDeMando& Ley, const Avion& Avion, const Entorno& Entorno, double Dt);
	// After the frame's steps: airborne after the climb-out the take-off becomes the route,
	// and a waypoint reached hands on to the next.
	void fase_de_trafico(PilotoDeTrafico& Piloto, const Avion& Avion);
	// The four points of a left-hand circuit round the runway: climb-out, crosswind, downwind
	// and base, at the height above the runway and the width given (m).
	std::vector<PuntoDeVuelo> circuito_de_trafico(const PistaEnUso& Pista, double Altura, double Anchura, double Velocidad);
}
