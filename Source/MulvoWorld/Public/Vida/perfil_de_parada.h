#pragma once
// The time profile of a body that slows down or stops at one point of its route: braking at
// 2 m/s² to the point (15 km/h to slow down, 0 to stop and stand 3 s), then regaining speed at
// 1.5 m/s². A straight village route runs on it (Vida/trafico_del_pueblo.h).
#include <cstdint>

namespace mulvo::escena
{
	// Where a route slows down (kind 1) or stops (kind 2), and how fast it goes otherwise.
	struct PuntoDelRecorrido
	{
		int32_t Velocidad = 0; // cruise speed, mm/s
		uint8_t Tipo = 0;      // 0 none, 1 slow down, 2 stop
		double Distancia = 0;  // of the point along the route, mm
	};

	// Vida/trafico_del_pueblo.h defines the motion phases of a polyline route under the same name;
	// each sits in its own inline namespace, so code that includes both names one of them in full.
	inline namespace parada_del_recorrido
	{
		struct PerfilDeMarcha
		{
			double Velocidad = 1;        // cruise, mm/s
			double VelocidadEnPunto = 0; // mm/s
			double InicioDeFrenada = 0;  // mm along the route
			double Punto = 0;            // mm
			double TiempoDeFrenada = 0;  // s
			double TiempoEnPunto = 0;
			double TiempoDeSalida = 0;
			double TiempoDeArrancada = 0;
			double Tiempo = 0;           // s to reach the asked distance
			uint8_t ConPunto = 0;        // the slowing or stop applies
		};
	}

	// The profile up to that distance along the route; off when the point lies behind the distance
	// or closer to the start than the braking distance.
	parada_del_recorrido::PerfilDeMarcha perfil_de_recorrido(const PuntoDelRecorrido& Punto, double Distancia);
}
