#pragma once
// The scheduled flights of one airline route in one direction for a day.
#include "Aviacion/vuelo_previsto.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	// An airport of the scheduled network, as far as the timetable reads it.
	struct AeropuertoDeLinea
	{
		uint64_t Identificador = 0;
		std::string Nombre;
		double X = 0, Y = 0; // millimetres
	};
}

namespace mulvo::escena
{
	struct RutaDeAerolinea
	{
		uint64_t IdAerolinea = 0;  // the airline's home airport
		uint64_t IdSecundario = 0; // the route's other identifier
		int32_t VuelosPorDia = 0;  // each way
		std::string CodigoDeAerolinea;
		std::string NombreDeAerolinea;
		uint8_t ConLibrea = 0;
		std::array<double, 9> Librea{};
		std::string_view AvionDeIda;    // from the home airport
		std::string_view AvionDeVuelta; // towards it
		double AltitudDeIda = 0, AltitudDeVuelta = 0; // cruise, metres
		double MinutosDeBloque = 0;
	};

	// The day's flights of the route from Origen to Destino, in slot order: departures from
	// 6:30 in 5-minute steps, one per slot of 960 / n minutes; outbound numbers are even
	// and return numbers odd. None when the route has fewer than one flight a day.
	std::vector<aviacion::VueloPrevisto> vuelos_de_la_ruta(const RutaDeAerolinea& Ruta, const aviacion::AeropuertoDeLinea& Origen,
	                                                      const aviacion::AeropuertoDeLinea& Destino);
}
