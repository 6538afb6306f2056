#pragma once
// Small helpers of flying, airports and skydiving: the helicopter of a mission in a
// year and the heading of a parachute run.
#include <cstdint>
#include <string_view>

namespace mulvo::escena::aviacion
{
	// The helicopter type of mission 0 medical, 1 rescue, 2 aerial work, 3 private in a calendar
	// year; empty when the mission has no helicopter yet in that year.
	std::string_view modelo_de_helicoptero_para_mision(uint8_t Mision, int32_t Anio);
}

namespace mulvo::escena
{
	// 270 when 3334 <= |A| <= 6666, else 90; valid for every value.
	double rumbo_de_salto(int64_t A);
}
