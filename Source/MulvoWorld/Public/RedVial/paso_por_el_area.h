#pragma once
// The standard legs of a vehicle's motion plan through a service area, in the
// area's frame (mm, x along the travel, y across from the road axis): the
// approach from the motorway's outer lane to the entrance, the way out from the
// exit gate back to the lane, and the curved drive into a bay. The curve from an
// internal lane to the exit gate is trazar_entrada_al_area (trafico_del_area.h).
#include "RedVial/plan_de_marcha.h"

namespace mulvo::escena
{
	struct AreaDeServicio;

	// Leaving the motorway and the entry road: ends at the entrance (-170 m, edge + 26 m) at 8.3 m/s.
	void anadir_paso_por_el_area_contraria(PlanDeMarcha& Plan, const AreaDeServicio& Area);
	// The exit road and the merge: from the exit gate (170 m, edge + 42 m) to 920 m on at 30 m/s.
	void anadir_paso_por_el_area(PlanDeMarcha& Plan, const AreaDeServicio& Area, double VelocidadInicial);
	// From a point of a lane into a bay that faces across it, coming to rest at Fin.
	void anadir_recorrido_curvo(PlanDeMarcha& Plan, const Punto2& Inicio, double VelocidadInicial, const Punto2& Fin);
}
