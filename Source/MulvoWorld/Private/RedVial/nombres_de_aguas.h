#pragma once
// The names that water crossings are given by their seeds.
#include <array>
#include <string_view>

namespace mulvo::escena
{
	extern const std::array<std::string_view, 40> NombresDeRios;
	extern const std::array<std::string_view, 24> NombresDeLagos;
}
