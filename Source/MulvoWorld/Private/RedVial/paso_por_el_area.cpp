/*
 * Adds the runs of a vehicle's way into, through and out of a service area to its plan.
 * Consecutive runs share their joining point and speed, such as 16 at 370000.
 */
#include "RedVial/paso_por_el_area.h"

#include "RedVial/area_de_servicio.h"
#include "RedVial/trafico_del_area.h"

#include <algorithm>

namespace mulvo::escena
{
	void anadir_paso_por_el_area_contraria(PlanDeMarcha& P, const AreaDeServicio& A)
	{
		const double B = A.SemiAncho, L = A.CarrilExterior;
		P.AnadirRecorrido({{-920000.0, L}, {-620000.0, L}, {-495000.0, B + 250.0}, {-370000.0, B + 3750.0}}, 30.0, 16.0, 30.0, 2.0, 0);
		P.AnadirRecorrido({{-370000.0, B + 3750.0}, {-170000.0, B + 26000.0}}, 16.0, 8.3, 16.0, 1.5, 0);
	}

	void anadir_paso_por_el_area(PlanDeMarcha& P, const AreaDeServicio& A, double V)
	{
		const double B = A.SemiAncho, L = A.CarrilExterior;
		P.AnadirRecorrido({{170000.0, B + 42000.0}, {370000.0, B + 3750.0}}, V, 16.0, 16.0, 1.5, 0);
		P.AnadirRecorrido({{370000.0, B + 3750.0}, {495000.0, B + 250.0}, {620000.0, L}, {920000.0, L}}, 16.0, 30.0, 30.0, 1.5, 0);
	}

	void anadir_recorrido_curvo(PlanDeMarcha& P, const Punto2& S, double V, const Punto2& E)
	{
		std::vector<Punto2> L{S};
		// Start of the bend, at least 9000 before E. From (0, 0) to (40000, 20000) it is 40000 -
		// 12000 = 28000; a straight under 1000 is left out.
		const double C = E.X - std::max(0.6 * (E.Y - S.Y), 9000.0);
		if (C > S.X + 1000.0) L.push_back({C, S.Y});
		muestrear_bezier(L, L.back(), {E.X, S.Y}, {E.X, E.Y - 3000.0}, 8);
		L.push_back(E);
		P.AnadirRecorrido(std::move(L), V, 0.0, 8.3, 1.5, 0);
	}

	void PlanDeMarcha::AnadirParada(const Punto2& En, double Segundos, int32_t Clase)
	{
		TramoDeMarcha T;
		T.Puntos = {En};
		T.VelocidadMaxima = 8.3;
		T.Aceleracion = 1.5;
		T.Clase = Clase;
		// A single point has no length to travel, so the time comes from here.
		T.DuracionFija = Segundos;
		Anadir(std::move(T));
	}
}
