#pragma once
// The scheduled air network: its airports, the route between two of them for a month
// (demand, aircraft, airline, frequency, cruise levels, block time), the day's flights
// of a route in one direction, and the fare.
#include "Aviacion/aerodromo.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena::aviacion
{
	// An airport of the network; Identificador is the Clave of its zone's airport.
	struct DestinoAereo
	{
		uint64_t Identificador = 0;
		int64_t ZonaX = 0, ZonaY = 0;
		int64_t zona_x() const { return ZonaX; }
		int64_t zona_y() const { return ZonaY; }
		std::string Nombre; // the town's
		std::string Codigo;
		double X = 0, Y = 0;    // mm: the town centre, not the runway
		double Poblacion = 0;   // its weight in the demand; twelve times the town for a distant one
		Categoria Clase = Categoria::Aeropuerto; // 6, 7 or 8; distant ones 8
		uint8_t Costera = 0;
		uint8_t Lejano = 0;

		bool operator==(const DestinoAereo&) const = default;
	};

	// An airport as the scheduled network holds it: the game mode's list of the network's airports
	// and the two ends of a route's flights.
	struct AeropuertoDeLinea : DestinoAereo
	{
		AeropuertoDeLinea() = default;
		AeropuertoDeLinea(const DestinoAereo& Destino) : DestinoAereo(Destino) {}
		AeropuertoDeLinea(DestinoAereo&& Destino) : DestinoAereo(std::move(Destino)) {}
	};

	struct Aerolinea
	{
		std::string Codigo; // two capitals
		std::string Nombre;
		uint64_t IdCasa = 0;
		std::array<double, 9> Colores{}; // three sRGB colours 0 to 1

		bool operator==(const Aerolinea&) const = default;
	};

	// A route, both directions; the smaller identifier first.
	struct RutaAerea
	{
		uint64_t IdPrimero = 0, IdSegundo = 0;
		double Distancia = 0; // km
		double Demanda = 0;   // passengers a day, both ways
		std::string_view ClaveDeAvion; // "turbohelice_regional", "pasillo_unico" or "fuselaje_ancho"
		int32_t Asientos = 0;
		int32_t Vuelos = 0;   // a day each way, 0 to 24
		aviacion::Aerolinea Aerolinea;
		double AltitudDeIda = 0, AltitudDeVuelta = 0; // m, first to second and back
		double MinutosDeBloque = 0;
	};

	// A route as the airline network lays it between two airports, with the airline that flies it.
	struct RutaDeAerolinea : RutaAerea
	{
		RutaDeAerolinea(RutaAerea Ruta) : RutaAerea(std::move(Ruta)) {}
	};

	struct VueloDeLinea
	{
		std::string NumeroDeVuelo;
		uint64_t Origen = 0, Destino = 0;
		double Salida = 0, Llegada = 0; // minutes of the day
		std::string_view ClaveDeAvion;
		double Altitud = 0; // cruise, m
		double Rumbo = 0;   // degrees from origin to destination, 0 along +y
		std::string CodigoDeAerolinea, NombreDeAerolinea;
		uint64_t IdAerolinea = 0;
		std::array<double, 9> Librea{};

		uint64_t id_origen() const { return Origen; }
		uint64_t id_destino() const { return Destino; }
		double altitud_de_crucero() const { return Altitud; }
	};

	// The airline based at an airport: code, name, home and livery.
	Aerolinea aerolinea_de(const DestinoAereo& A);
	// Cruise altitude in metres: the flight level by kind and distance, odd tens eastbound and
	// even tens westbound.
	double nivel_de_crucero(double Km, double Rumbo, std::string_view ClaveDeAvion);
	// The aircraft kind and seats a route of that length and one-way demand flies.
	std::pair<std::string_view, int32_t> avion_de_ruta(double Km, double DemandaDeUnSentido);
	// Flights a day each way for a one-way demand: none under one full aircraft or under 250 km,
	// at most 24.
	int32_t vuelos_por_dia(double DemandaDeUnSentido, int32_t Asientos, double Km);
	// The route between two airports in a month (index from the start of the game).
	RutaAerea ruta_entre(const DestinoAereo& A, const DestinoAereo& B, int32_t Mes);
	// Fare in pesetas, whole hundreds.
	int64_t precio_de_vuelo(double Km);

	// The day's flights of the route from Origen to Destino, in slot order: from 6:30 in 5-minute
	// steps, one per slot of 960 / n minutes; outbound numbers even and return numbers odd. None
	// for a route without flights.
	std::vector<VueloDeLinea> vuelos_de_la_ruta(const RutaAerea& Ruta, const DestinoAereo& Origen, const DestinoAereo& Destino);
	inline std::vector<VueloDeLinea> vuelos_de_ruta(const RutaAerea& Ruta, const AeropuertoDeLinea& Origen, const AeropuertoDeLinea& Destino)
	{
		return vuelos_de_la_ruta(Ruta, Origen, Destino);
	}
	// The day's flights of a route of airport Este in one direction: 1 its departures to Otro,
	// any other value its arrivals from Otro.
	inline std::vector<VueloDeLinea> horario_de_ruta(const RutaAerea& Ruta, const AeropuertoDeLinea& Este, const AeropuertoDeLinea& Otro,
	                                                int32_t Sentido)
	{
		return Sentido == 1 ? vuelos_de_la_ruta(Ruta, Este, Otro) : vuelos_de_la_ruta(Ruta, Otro, Este);
	}
}
