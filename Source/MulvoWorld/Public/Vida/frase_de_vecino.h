#pragma once
// What a villager says when the player talks to him: a sentence that fits what
// he is doing and, for most activities, his occupation. No state, no draws.
#include "Vida/vecinos.h"

#include <string_view>

namespace mulvo::escena
{
	// Empty for animals.
	std::string_view frase_de_vecino(const Vecino& V, uint8_t Actividad);
}
