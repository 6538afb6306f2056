#pragma once
// The taxi home: its route in two legs (from the rank to the player, then home),
// the fare, the answer given to the player, and the routing of a leg.
#include "RedVial/punto_plano.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct DescripcionDeCuerpo;

	// A router: true with the path between the two points (global mm) when it finds one.
	using EnrutadorDeCalles = std::function<bool(PuntoPlano Desde, PuntoPlano Hasta, std::vector<PuntoPlano>& Camino)>;
	// The general router over the road pieces, at that step (mm).
	using EnrutadorGeneral = std::function<std::vector<PuntoPlano>(PuntoPlano Desde, PuntoPlano Hasta, double Paso)>;

	// A path between two points and how it was found: "calles" from the town's streets,
	// "grafo" from the general router (three points or more), else "recta".
	std::vector<PuntoPlano> camino_entre_puntos(const EnrutadorDeCalles* Calles, const EnrutadorGeneral& Grafo, PuntoPlano Desde,
	                                            PuntoPlano Hasta, std::string_view& Etiqueta);
	// The same path as a leg of a route asks for it: the polyline and the leg's label.
	inline std::vector<PuntoPlano> ruta_entre_puntos(const EnrutadorDeCalles* Calles, const EnrutadorGeneral& Grafo, PuntoPlano Desde, PuntoPlano Hasta,
	                                                 std::string_view& Etiqueta)
	{
		return camino_entre_puntos(Calles, Grafo, Desde, Hasta, Etiqueta);
	}
	// The sum of the planar distances between consecutive points, in km.
	double longitud_de_ruta(const std::vector<PuntoPlano>& Puntos);

	struct RutaDeTaxi
	{
		std::vector<PuntoPlano> Camino;   // global mm: the taxi's start, the player, home
		double KmHastaRecogida = 0.0;     // 0 when the taxi starts at the player
		double KmTotal = 0.0;
		std::string_view MetodoDeRecogida;
		std::string_view MetodoDelViaje;
		std::string Descripcion;

		// 200 pts to start and 75 pts a km of the ride itself, rounded half away from zero.
		int32_t Tarifa() const;
	};

	// A booked ride as the game mode plays it: the route and its distances under the names the
	// ride's step reads, and its fare.
	struct ViajeEnTaxi : RutaDeTaxi
	{
		ViajeEnTaxi() = default;
		ViajeEnTaxi(RutaDeTaxi&& Ruta) : RutaDeTaxi(std::move(Ruta)) {}

		const std::vector<PuntoPlano>& Recorrido() const { return Camino; }
		double KmTotales() const { return KmTotal; }
		int32_t Importe() const { return Tarifa(); }
	};

	// The route from the start through the pick-up point to home: the first leg only when
	// the start lies more than 1 m from the pick-up.
	RutaDeTaxi ruta_de_taxi(PuntoPlano Inicio, PuntoPlano Recogida, PuntoPlano Casa, const EnrutadorDeCalles* Calles, const EnrutadorGeneral& Grafo);
	// The same route as the taxi ride plans it.
	inline RutaDeTaxi ruta_del_taxi(PuntoPlano Inicio, PuntoPlano Recogida, PuntoPlano Destino, const EnrutadorDeCalles* Calles,
	                                const EnrutadorGeneral& Grafo)
	{
		return ruta_de_taxi(Inicio, Recogida, Destino, Calles, Grafo);
	}
	// The same route written into Ruta.
	void ruta_en_dos_tramos(RutaDeTaxi& Ruta, PuntoPlano Inicio, PuntoPlano Recogida, PuntoPlano Casa, const EnrutadorDeCalles* Calles,
	                        const EnrutadorGeneral& Grafo);

	// Game minutes a taxi takes per km.
	inline constexpr double MinutosDeTaxiPorKm = 1.2;

	// The answer to a request for that route: the message for the player, and true when the
	// ride is to be set up (the player can pay it; no money changes hands here).
	bool respuesta_al_taxi(const RutaDeTaxi& Ruta, int64_t Dinero, bool bLlamando, std::string& Mensaje);

	// Where the ride stands so many game minutes after the booking: the taxi drives the route at
	// 1.2 game minutes a km; the player is aboard once it has covered the way to the pick-up.
	struct PasoDelTaxi
	{
		PuntoPlano Punto;      // on the route, global mm
		double Rumbo = 0.0;    // of the route there, radians
		double Km = 0.0;       // driven so far
		bool bSubido = false;
		bool bLlegado = false;
		int32_t Importe = 0;   // the taximeter: 200 pts on boarding and 75 pts a km ridden; 0 before
	};
	PasoDelTaxi paso_del_taxi(const RutaDeTaxi& Ruta, double Minutos);

	// The taxi: the day's passenger car repainted white with its roof sign and green lamp.
	DescripcionDeCuerpo cuerpo_de_taxi(uint64_t Semilla);
}
