#pragma once
// The sky as the clock step hands it to the sky actors: where the sun and the
// moon stand and what the weather does to the ground.
#include <cstdint>

namespace mulvo::escena
{
	struct EstadoDelCielo
	{
		int32_t ElevacionDelSol = 8400; // hundredths of a degree, negative below the horizon
		int32_t AzimutDelSol = 18000;   // hundredths of a degree from north, clockwise
		int32_t ElevacionDeLaLuna = -3000;
		int32_t AzimutDeLaLuna = 0;
		int32_t LunaIluminada = 500; // per mille
		int32_t Nubes = 150;         // per mille
		int32_t Visibilidad = 40000; // metres
		uint8_t Firme = 0;           // 0 dry, 1 wet, 2 puddles, 3 snow, 4 ice
		int32_t Adherencia = 1000;   // per mille
		int32_t Humedad = 0;         // per mille
		int32_t Nieve = 0;           // micrometres of water
		int32_t Agua = 0;            // micrometres
		int32_t Temperatura = 240;   // tenths of a degree
		bool HayNiebla = false;
		bool Nevando = false;

		friend bool operator==(const EstadoDelCielo&, const EstadoDelCielo&) = default;
	};

	// The fixed sky of the world start, and of every frame while the demo clock is off:
	// the default-constructed record.
	inline constexpr EstadoDelCielo cielo_por_defecto() { return EstadoDelCielo{}; }
}
