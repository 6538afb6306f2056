#pragma once
// A planned movement that the aviation step launches when its minute comes: a
// circuit, a departure, an arrival or an overflight.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena::aviacion
{
	struct VueloPrevisto
	{
		uint8_t Categoria = 0;          // 0 circuit, 1 departure, 2 arrival, 3 overflight
		std::string_view ClaveDeAvion;  // aircraft type key
		uint64_t Aerodromo = 0;         // 0 for an overflight
		double Minuto = 0;              // minute of the day at which it starts
		double Rumbo = 0;               // degrees
		double Altitud = 0;             // metres
		uint64_t Semilla = 0;
		std::string NumeroDeVuelo;      // airline code and number
		std::string OtroAeropuerto;
		std::string Aerolinea;
		uint8_t ConLibrea = 0;
		std::array<double, 9> Librea{}; // three sRGB colours, 0 to 1
		// Scheduled flights also carry their arrival minute and plain number.
		double Llegada = 0;
		int32_t Numero = 0;
	};
}
