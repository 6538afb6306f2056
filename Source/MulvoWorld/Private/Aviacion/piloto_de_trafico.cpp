/*
 * Flies traffic aircraft along a list of points by setting targets in a LeyDeMando and letting
 * ley_de_mando work the controls. mandos_de_trafico reads the phase and current point without
 * changing them; fase_de_trafico is what advances both, so the two must run on the same pilot for
 * a flight to progress.
 */
#include "Aviacion/piloto_de_trafico.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena::aviacion
{
	namespace
	{
		double envolver(double A)
		{
			A = std::fmod(A + std::numbers::pi, 2 * std::numbers::pi);
			if (A < 0) A += 2 * std::numbers::pi;
			return A - std::numbers::pi;
		}

		// Height above the runway at which a take-off becomes the route.
		constexpr double AlturaDeSalida = 150;
	}

	std::vector<PuntoDeVuelo> circuito_de_trafico(const PistaEnUso& P, double Altura, double Anchura, double Velocidad)
	{
		const double Fx = std::cos(P.rumbo), Fy = std::sin(P.rumbo);
		// Left of the runway heading: (sin, -cos) in the north-east frame.
		const double Ix = Fy, Iy = -Fx;
		const auto punto = [&](double Largo, double Lado, std::string_view Nombre, int32_t HaciaLaToma) {
			PuntoDeVuelo V;
			V.x = P.x + Fx * Largo + Ix * Lado;
			V.y = P.y + Fy * Largo + Iy * Lado;
			V.altitud = P.elevacion + Altura;
			V.velocidad = Velocidad;
			V.hacia_la_toma = HaciaLaToma;
			V.de_circuito = 1;
			V.nombre = Nombre;
			return V;
		};
		const double Fuera = P.longitud + Anchura * 0.5;
		// Corners are in flying order for a left-hand circuit. A 1000 m runway with an Anchura of
		// 800 puts them 1400 m and -400 m along it, so both crossing legs clear its ends.
		return {punto(Fuera, 0, "SUBE", 0), punto(Fuera, Anchura, "CRUZ", 0), punto(-Anchura * 0.5, Anchura, "COLA", 1),
		        punto(-Anchura * 0.5, 0, "BASE", 1)};
	}

	Mandos mandos_de_trafico(PilotoDeTrafico& P, LeyDeMando& Ley, const Avion& A, const Entorno& En, double Dt)
	{
		Mandos M;
		M.tren_abajo = 1;
		if (P.fase == 0 || P.fase == 8)
		{
			M.frenos = 1;
			return M;
		}
		Ley.modo_lateral = 2;
		if (P.fase == 1)
		{
			M.gases = 1;
			M.punto_de_flaps = A.tipo ? A.tipo->FlapsDeDespegue : 0;
			Ley.rumbo = P.pista.rumbo;
			Ley.autogases = 0;
			Ley.gases = 1;
			if (A.en_tierra)
			{
				Ley.modo_vertical = 0;
				// The nose stays level until rotation speed, then rises to 0.14 rad, about 8
				// degrees.
				Ley.cabeceo = A.velocidad_calibrada >= P.velocidades.rotacion ? 0.14 : 0.0;
			}
			else
			{
				Ley.modo_vertical = 3;
				Ley.velocidad = std::max(P.velocidades.despegue_seguro, P.velocidades.subida * 0.9);
			}
			// M goes in as the pilot's commands, so the gear and flaps set above survive the law.
			M = ley_de_mando(Ley, A, En, Dt, M);
			// On the runway the nose wheel keeps to the centre line's heading.
			if (A.en_tierra) M.direccion = std::clamp(3.0 * envolver(P.pista.rumbo - A.actitud.Rumbo()), -1.0, 1.0);
			return M;
		}
		M.tren_abajo = P.fase == 5 ? 1 : 0;
		M.punto_de_flaps = P.fase == 5 && A.tipo ? std::max(A.tipo->NumFlaps - 1, 0) : 0;
		Ley.modo_vertical = 2;
		Ley.autogases = 1;
		// After the last point of a route neither branch runs, and the law keeps the last heading,
		// altitude and speed. With an empty route the present state is taken once, while
		// Ley.altitud is still 0.
		if (P.punto_actual < P.ruta.size())
		{
			const PuntoDeVuelo& W = P.ruta[P.punto_actual];
			Ley.rumbo = std::atan2(W.y - A.posicion[1], W.x - A.posicion[0]);
			Ley.altitud = W.altitud;
			Ley.velocidad = W.velocidad;
		}
		else if (P.ruta.empty() && Ley.altitud == 0)
		{
			// No route: on as placed.
			Ley.rumbo = A.actitud.Rumbo();
			Ley.altitud = -A.posicion[2];
			Ley.velocidad = A.velocidad_calibrada;
		}
		return ley_de_mando(Ley, A, En, Dt, M);
	}

	void fase_de_trafico(PilotoDeTrafico& P, const Avion& A)
	{
		if (P.fase == 1)
		{
			if (!A.en_tierra && -A.posicion[2] - P.pista.elevacion > AlturaDeSalida) P.fase = 4;
			return;
		}
		if (P.fase != 4 && P.fase != 5) return;
		if (P.punto_actual >= P.ruta.size()) return;
		const PuntoDeVuelo& W = P.ruta[P.punto_actual];
		// Capture looks at horizontal distance only; at most one point is passed per call.
		if (std::hypot(W.x - A.posicion[0], W.y - A.posicion[1]) > std::max(P.distancia_de_captura, 0.0)) return;
		++P.punto_actual;
		// A circuit point at the end sends the aircraft round again; any other ending leaves the
		// index past the route.
		if (P.punto_actual == P.ruta.size() && W.de_circuito) P.punto_actual = 0;
	}
}
