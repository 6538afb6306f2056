#pragma once
// The hourly traffic plan outside the timetable: training circuits, drops, business jets
// and air-base movements of each aerodrome kind, and the airliners passing over an
// 80 km block. Each plan is a VueloPrevisto launched when its minute comes.
#include "Aviacion/aerodromo.h"
#include "Aviacion/vuelo_previsto.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct FlotaDeAerodromo
	{
		double MovimientosPorHora = 0;
		bool SoloDeDia = false;
		std::array<std::string_view, 4> Aviones{};
		int32_t NumAviones = 0;
	};

	// By aerodrome kind 0 to 9; any other kind has no traffic.
	FlotaDeAerodromo flota_de_aerodromo(uint8_t Clase);
	// How busy an hour is (taken modulo 24), 0.05 at night to 1.4 at the peaks.
	double factor_horario(int32_t Hora);
	// The movements of that hour at an aerodrome flying as kind Clase.
	std::vector<VueloPrevisto> movimientos_de_aerodromo(const Aerodromo& A, uint8_t Clase, int32_t Dia, int32_t Hora);
	// The airliners over the 80 km block (x, y) in that hour.
	std::vector<VueloPrevisto> vuelos_de_paso(int64_t BloqueX, int64_t BloqueY, int32_t Dia, int32_t Hora);

	// The key a launched flight is known by: its text id and the day, so a timetable flight
	// comes again the next day.
	uint64_t clave_de_vuelo(std::string_view Id, int32_t Dia);
	// Whether a planned minute is due at minute Ahora: within Ventana minutes after it.
	constexpr bool en_ventana(double Ahora, double Previsto, double Ventana) { return Ahora - Previsto >= 0 && Ahora - Previsto < Ventana; }
	// The side offset of an overflight's start, m: ((key mod 2000) - 1000) x 6.
	constexpr double desvio_de_paso(uint64_t Clave) { return (double(Clave % 2000) - 1000.0) * 6.0; }
	// The runway direction preferred at world y (mm): 270 in one band of latitudes, 90 elsewhere.
	double rumbo_preferido(double YMm);
	// The same from the row, the north coordinate in km.
	inline int32_t viento_dominante(int64_t Fila) { return int32_t(rumbo_preferido(double(Fila) * 1000000.0)); }
	// Whether a global point (mm) lies on the runway strip of an aerodrome flying as kind Clase:
	// along the runway to 60 m past either end, and across within the strip's half-width.
	bool en_la_franja_de_pista(const Aerodromo& A, uint8_t Clase, double XMm, double YMm);
	// Whether a flight in that guidance phase holds the runway it is on: rolling for take-off,
	// rotating, flaring, rolling after landing, or standing still on the ground.
	constexpr bool ocupa_la_pista(uint8_t Fase, bool EnTierra, double VelocidadMS)
	{
		return Fase == 1 || Fase == 2 || Fase == 6 || Fase == 7 || (EnTierra && VelocidadMS < 1.0);
	}
	// The integration rate of a traffic flight, by its squared distance from the player (km²).
	constexpr int32_t pasos_por_segundo(bool EnTierra, double D2) { return EnTierra || D2 < 16 ? 240 : D2 < 225 ? 60 : 20; }
	// Equal sub-steps of a frame at that rate: ceil(dt x rate), at least one.
	int32_t subpasos(double Dt, int32_t Ritmo);
}

namespace mulvo::escena
{
	// The 64-bit FNV-1a hash of a text.
	uint64_t fnv1a_64(std::string_view Texto);
}
