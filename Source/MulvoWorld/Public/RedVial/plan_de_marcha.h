#pragma once
// Timed motion plans of ambient movers (cars through a service area, ground
// vehicles at an aerodrome): a list of legs laid out in advance, each a path
// driven with a trapezoidal speed profile or a stop at one point. Where a mover
// stands at any moment is read off its plan; nothing is simulated.
#include "Terreno/ayudas_planas.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct AreaDeServicio;

	// Positions in mm, lengths in m, speeds in m/s, rates in m/s², times in s.
	struct TramoDeMarcha
	{
		std::vector<Punto2> Puntos;    // the path; empty or one point for a stop
		double VelocidadInicial = 0.0;
		double VelocidadFinal = 0.0;
		double VelocidadMaxima = 0.0;
		double Aceleracion = 0.0;      // for speeding up and for braking
		int32_t Clase = 0;             // 0 faces along the path; any other value runs backwards
		double DuracionFija = 0.0;     // of a stop
		double Comienzo = 0.0;         // set when the leg is appended
		double Duracion = 0.0;         // set when the leg is appended
		double Longitud = 0.0;         // of the path, m

		// The running time: a stop lasts DuracionFija; a path speeds up from the entry speed,
		// cruises and brakes to the exit speed, or changes speed evenly when the rate cannot
		// bridge the two speeds over its length.
		double DuracionDelTramo() const;
		// Metres covered Tau seconds after the leg's start (Tau held within the leg), and the
		// speed then; 0 and 0 for a leg without length or time.
		static double PosicionEn(const TramoDeMarcha& Tramo, double Tau, double& Velocidad);
		double DistanciaEn(double Tau, double& Velocidad) const { return PosicionEn(*this, Tau, Velocidad); }
	};

	// The mover at one moment; every field 0 while the plan is not running.
	struct EstadoDeMarcha
	{
		uint8_t Activo = 0;
		double X = 0.0, Y = 0.0;       // mm
		double Rumbo = 0.0;            // radians, atan2(dy, dx) of the segment driven, + pi running backwards
		double Velocidad = 0.0;        // m/s
	};

	// A mover's plan and its writer: Empezar sets the start and the writer's clock, each
	// appended leg starts where the clock stands and moves it on by its running time, and
	// Cerrar ends the plan at the clock.
	struct PlanDeMarcha
	{
		double Inicio = 0.0;
		double Fin = 0.0;
		std::vector<TramoDeMarcha> Tramos; // in time order
		double Reloj = 0.0;                // the writer's clock

		void Empezar(double Desde);
		void Anadir(TramoDeMarcha Tramo);
		// A driven leg over the polyline, its length measured from the points.
		void AnadirRecorrido(std::vector<Punto2> Puntos, double VelocidadInicial, double VelocidadFinal, double VelocidadMaxima,
		                     double Aceleracion, int32_t Clase);
		// A stop of that many seconds at one point (Clase 1: the mover faces backwards).
		void AnadirParada(const Punto2& En, double Segundos, int32_t Clase);
		// From the start point into a service area, by its entry lane (in the area's frame).
		void AnadirEntradaAlArea(const AreaDeServicio& Area, const Punto2& Desde, double VelocidadInicial);
		// Along the service road from Desde to x = 140 m, then the curve to the area's exit point.
		void AnadirHastaLaSalida(const AreaDeServicio& Area, const Punto2& Desde, double VelocidadInicial);
		// Waits through a queue whose head slot is at Cabeza (slots 7 m apart towards -x), a stop per car
		// ahead, then at the head until Libre; the car's own time at the head joins the queue. The time waited.
		double EsperarEnLaCola(std::vector<double>& Cola, double Libre, const Punto2& Cabeza);
		// The same at the chargers, whose queue heads at (-28 m, edge + 52 m).
		double EsperarEnLaColaDeCargadores(std::vector<double>& Cola, double Libre, const AreaDeServicio& Area);
		void Cerrar() { Fin = Reloj; }

		static void EstadoEn(EstadoDeMarcha& Estado, const PlanDeMarcha& Plan, double Tiempo);
	};
}
