/*
 * Builds a timed plan of legs and reads back position, heading and speed at a given moment.
 * Empezar sets the clock, and each added leg is stamped with its start and duration and moves
 * Reloj on, so legs follow each other without gaps. EstadoEn finds the leg for a time, asks
 * PosicionEn for the distance covered and walks the leg's points to that distance. Adding legs
 * does not move Fin, and EstadoEn reports nothing after it, so Fin must be set as well. Points are
 * in millimetres; lengths and speeds use metres.
 */
#include "RedVial/plan_de_marcha.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		// The trapezoid of a driven leg: either an even change of speed (Uniforme) or a climb
		// to Pico, a cruise of Crucero seconds and a brake.
		struct Perfil
		{
			bool Uniforme = true;
			double Pico = 0.0;
			double Subida = 0.0;  // seconds to reach Pico
			double Crucero = 0.0; // seconds at Pico
		};

		// Aceleracion must be above zero for a leg that climbs and brakes, as the times below
		// divide by it.
		Perfil perfil_del_tramo(const TramoDeMarcha& T)
		{
			const double L = T.Longitud, Ve = T.VelocidadInicial, Vs = T.VelocidadFinal, A = T.Aceleracion;
			Perfil P;
			// When reaching the final speed takes the whole length or more at this acceleration,
			// there is no room for a peak and the speed changes evenly instead.
			if (std::abs(Vs * Vs - Ve * Ve) >= 2.0 * A * L) return P;
			P.Uniforme = false;
			// The root is the speed at which climb and brake meet with no cruise. From rest to
			// rest over 100 m at 1 m/s² it is 10; a top speed of 5 caps it, giving a 5 s climb and
			// a cruise of (100 - 12.5 - 12.5) / 5 = 15 s. The cap never falls below either end
			// speed, so Subida cannot be negative.
			P.Pico = std::min(std::sqrt((Ve * Ve + Vs * Vs) / 2.0 + A * L), std::max({T.VelocidadMaxima, Ve, Vs}));
			// A leg that may not move at all (no top speed, standing start and end) would never
			// end; it crawls at the same 0.1 m/s floor as an even change of speed.
			if (P.Pico <= 0.0) P.Pico = 0.1;
			P.Subida = (P.Pico - Ve) / A;
			P.Crucero = (L - (P.Pico * P.Pico - Ve * Ve) / (2.0 * A) - (P.Pico * P.Pico - Vs * Vs) / (2.0 * A)) / P.Pico;
			return P;
		}

		double rumbo_del_tramo(const TramoDeMarcha& T, double Dx, double Dy)
		{
			// A nonzero Clase faces the mover against its travel. The sum is not wrapped, so it
			// can reach two pi.
			return std::atan2(Dy, Dx) + (T.Clase != 0 ? std::numbers::pi : 0.0);
		}
	}

	double TramoDeMarcha::DuracionDelTramo() const
	{
		// A leg with fewer than two points is a stop and lasts its fixed time.
		if (Puntos.size() < 2) return DuracionFija;
		if (Longitud <= 0.0) return 0.0;
		const Perfil P = perfil_del_tramo(*this);
		// Length over mean speed; the 0.1 floor avoids dividing by zero when both speeds are zero.
		if (P.Uniforme) return 2.0 * Longitud / std::max(VelocidadInicial + VelocidadFinal, 0.1);
		return ((P.Pico - VelocidadInicial) + (P.Pico - VelocidadFinal)) / Aceleracion + P.Crucero;
	}

	// Returns metres along the leg and sets Velocidad. It reads the stored Duracion, so the leg
	// must have gone through Anadir first; otherwise a zero duration gives position 0.
	double TramoDeMarcha::PosicionEn(const TramoDeMarcha& T, double Tau, double& Velocidad)
	{
		Velocidad = 0.0;
		const double L = T.Longitud, Ve = T.VelocidadInicial, A = T.Aceleracion;
		if (L <= 0.0 || T.Duracion <= 0.0) return 0.0;
		Tau = std::clamp(Tau, 0.0, T.Duracion);
		const Perfil P = perfil_del_tramo(T);
		if (P.Uniforme)
		{
			// The constant acceleration that fits both speeds to the length. From 0 to 10 m/s over
			// 10 m it is 5, so after 1 s the speed is 5 and the distance 2.5.
			const double C = (T.VelocidadFinal * T.VelocidadFinal - Ve * Ve) / (2.0 * L);
			Velocidad = Ve + C * Tau;
			return std::min(L, (Ve + C * Tau / 2.0) * Tau);
		}
		if (Tau < P.Subida)
		{
			Velocidad = Ve + A * Tau;
			return (Ve + A * Tau / 2.0) * Tau;
		}
		// Distance as if the cruise went on until Tau; the braking branch then takes off what the
		// brake has cost.
		const double D = (P.Pico * P.Pico - Ve * Ve) / (2.0 * A) + P.Pico * (Tau - P.Subida);
		if (Tau >= P.Subida + P.Crucero)
		{
			const double E = Tau - P.Subida - P.Crucero;
			Velocidad = std::max(0.0, P.Pico - A * E);
			return std::min(L, D - A * E * E / 2.0);
		}
		Velocidad = P.Pico;
		return D;
	}

	void PlanDeMarcha::Empezar(double Desde)
	{
		Inicio = Desde;
		Fin = Desde;
		Reloj = Desde;
		Tramos.clear();
	}

	void PlanDeMarcha::Anadir(TramoDeMarcha Tramo)
	{
		// The start must be stamped before the clock moves on. Starts that never go back are what
		// EstadoEn's binary search depends on.
		Tramo.Comienzo = Reloj;
		Tramo.Duracion = Tramo.DuracionDelTramo();
		Reloj += Tramo.Duracion;
		Tramos.push_back(std::move(Tramo));
	}

	void PlanDeMarcha::AnadirRecorrido(std::vector<Punto2> Puntos, double VelocidadInicial, double VelocidadFinal, double VelocidadMaxima,
	                                   double Aceleracion, int32_t Clase)
	{
		TramoDeMarcha T;
		double Mm = 0.0;
		for (size_t I = 1; I < Puntos.size(); ++I) Mm += std::hypot(Puntos[I].X - Puntos[I - 1].X, Puntos[I].Y - Puntos[I - 1].Y);
		T.Puntos = std::move(Puntos);
		T.VelocidadInicial = VelocidadInicial;
		T.VelocidadFinal = VelocidadFinal;
		T.VelocidadMaxima = VelocidadMaxima;
		T.Aceleracion = Aceleracion;
		T.Clase = Clase;
		T.Longitud = Mm * 0.001;
		Anadir(std::move(T));
	}

	void PlanDeMarcha::EstadoEn(EstadoDeMarcha& E, const PlanDeMarcha& Plan, double T)
	{
		E = {};
		if (T < Plan.Inicio || T > Plan.Fin || Plan.Tramos.empty()) return;
		// Finds the first leg that starts after T, then steps back one. At a shared boundary the
		// later leg wins, which also passes over legs of no duration.
		const auto Tras = std::upper_bound(Plan.Tramos.begin(), Plan.Tramos.end(), T,
		                                   [](double Tiempo, const TramoDeMarcha& Tramo) { return Tiempo < Tramo.Comienzo; });
		const size_t K = Tras == Plan.Tramos.begin() ? 0 : size_t(Tras - Plan.Tramos.begin()) - 1;
		const TramoDeMarcha& Tramo = Plan.Tramos[K];
		E.Activo = 1;
		const std::vector<Punto2>& P = Tramo.Puntos;
		if (P.size() < 2)
		{
			if (!P.empty()) E.X = P[0].X, E.Y = P[0].Y;
			// A stop keeps the heading the mover arrived with: the last segment of the leg before
			// that has a length.
			if (K > 0 && Plan.Tramos[K - 1].Puntos.size() >= 2)
			{
				const TramoDeMarcha& Antes = Plan.Tramos[K - 1];
				const std::vector<Punto2>& Q = Antes.Puntos;
				size_t I = Q.size() - 1;
				while (I > 1 && Q[I].X == Q[I - 1].X && Q[I].Y == Q[I - 1].Y) --I;
				E.Rumbo = rumbo_del_tramo(Antes, Q[I].X - Q[I - 1].X, Q[I].Y - Q[I - 1].Y);
			}
			return;
		}
		double Velocidad = 0.0;
		double F = TramoDeMarcha::PosicionEn(Tramo, T - Tramo.Comienzo, Velocidad) * 1000.0;
		E.Velocidad = Velocidad;
		for (size_t I = 1; I < P.size(); ++I)
		{
			const double Dx = P[I].X - P[I - 1].X, Dy = P[I].Y - P[I - 1].Y, Largo = std::hypot(Dx, Dy);
			if (Largo <= 0.0) continue;
			E.Rumbo = rumbo_del_tramo(Tramo, Dx, Dy);
			// The last segment takes whatever distance is left, and the clamp below absorbs a
			// small overshoot from rounding.
			if (F > Largo && I + 1 < P.size())
			{
				F -= Largo;
				continue;
			}
			const double U = std::clamp(F / Largo, 0.0, 1.0);
			E.X = P[I - 1].X + Dx * U;
			E.Y = P[I - 1].Y + Dy * U;
			return;
		}
		// Only zero-length segments were left: the path's last point.
		E.X = P.back().X;
		E.Y = P.back().Y;
	}
}
