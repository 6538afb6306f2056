#pragma once
// The airline ticket the player holds, its price, and the departures on sale at an airport.
#include "Aviacion/aerodromo.h"
#include "Aviacion/cabina_de_pasajeros.h"
#include "Aviacion/rutas_de_aerolinea.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct BilleteDeAvion
	{
		uint8_t estado = 0; // 0 none, 1 held
		VueloDeLinea vuelo;
		Aerodromo origen;
		std::string destino;
		double distancia = 0; // km between the two airports
		int64_t precio = 0;   // pesetas
		int32_t dia = 0;      // of the purchase: the flight's key is of that day
		// 1 bought, 2 checked in, 3 through security, 4 aboard, 5 departure time reached, 6 arrived.
		uint8_t etapa = 0;
		AsientoDeCabina asiento; // given at check-in; row 1, 'A' before
	};

	// The fare of a flight of D km: 30 pts a km up to 2500 km, 15 beyond, and 7000 pts, in hundreds.
	int64_t precio_de_billete(double Km);

	// The departures on sale at minute Ahora of the day: those leaving more than 40 minutes later,
	// in their order, at most ten.
	std::vector<VueloDeLinea> salidas_a_la_venta(const std::vector<VueloDeLinea>& Salidas, double Ahora);

	// A destination as a board line and a ticket name it: its town, with its code after it, "Lugar
	// (LEXX)", when that town bears the name of the place the flight leaves from.
	std::string nombre_en_el_tablero(const DestinoAereo& Destino, std::string_view LugarDeSalida);

	// "hh:mm" of a minute of the day.
	std::string hora_de_salida(double Minuto);
}
