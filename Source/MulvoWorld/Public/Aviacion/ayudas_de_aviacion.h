#pragma once
// Small helpers of flying, airports and skydiving: the helicopter of a role in a
// year, the seat rows of a cabin (with the aircraft's shape) and the heading of a parachute run.
#include "Modelos/forma_de_avion.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// Mission role 0 medical, 1 rescue, 2 aerial work, 3 private; empty when the role has
	// no helicopter yet in that year.
	std::string_view modelo_de_helicoptero(uint8_t Rol, int32_t Anio);

	// 270 when 3334 <= |A| <= 6666, else 90; valid for every value.
	double rumbo_de_salto(int64_t A);
}
