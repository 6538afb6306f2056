#pragma once
// Small helpers of flying, airports and skydiving: the helicopter of a role in a
// year, the seat rows of a cabin and the heading of a parachute run.
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct DisposicionDeCabina
	{
		double LongitudDeCabina = 0;
		double FraccionDeMorro = 0;
		double FraccionDeCola = 0;
		int32_t Filas = 0;
		double PasoDeFilas = 0;
		uint8_t Avioneta = 0; // small aircraft: the first row sits nearer the nose
	};

	// Mission role 0 medical, 1 rescue, 2 aerial work, 3 private; empty when the role has
	// no helicopter yet in that year.
	std::string_view modelo_de_helicoptero(uint8_t Rol, int32_t Anio);

	// The x of each seat row, from XReferencia aft; no row stands beyond 1 - 0.85 x the
	// tail fraction of the cabin, and a cabin without length has none.
	std::vector<double> filas_de_asientos(const DisposicionDeCabina& Cabina, double XReferencia);

	// 270 when 3334 <= |A| <= 6666, else 90; valid for every value.
	double rumbo_de_salto(int64_t A);
}
