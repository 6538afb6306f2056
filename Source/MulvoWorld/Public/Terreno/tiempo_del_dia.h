#pragma once
// The weather of each game day, drawn from the course seed so that a day is
// the same every time it is asked about.
#include <cstdint>

namespace mulvo::escena
{
	struct TiempoDelDia
	{
		// 0 clear, 1 cloudy, 2 rain, 3 storm, 4 snowfall, 5 fog.
		int32_t situacion = 0;
		int32_t precipitacion = 0; // 0, or 1-90 on a day of rain, storm or snow
		int32_t nieve = 0;         // snow lying on the ground
		int32_t viento = 10;
		int32_t minima = 100; // tenths of a degree
		int32_t maxima = 200;

		friend bool operator==(const TiempoDelDia&, const TiempoDelDia&) = default;
	};

	// The weather of that day alone (no snow lying). DiaDelAno 0-364, 0 = 1 January.
	TiempoDelDia tiempo_base_del_dia(uint64_t Semilla, int32_t Dia, int32_t DiaDelAno);
	inline TiempoDelDia tiempo_base(uint64_t Semilla, int32_t Dia, int32_t DiaDelAno) { return tiempo_base_del_dia(Semilla, Dia, DiaDelAno); }
	// The same with the snow lying that day, from the 21 days up to it.
	TiempoDelDia tiempo_del_dia(uint64_t Semilla, int32_t Dia, int32_t DiaDelAno);
}
