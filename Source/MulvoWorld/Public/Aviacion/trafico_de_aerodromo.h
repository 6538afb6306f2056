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
}
