#pragma once
// The linear colours the toll and service-area builders paint with.
#include "Geo/vectores.h"

namespace mulvo::escena::colores_de_obra
{
	using geo::ColorLineal;
	inline constexpr ColorLineal Blanco{1, 1, 1, 1};
	inline constexpr ColorLineal Amarillo{0.78f, 0.55f, 0.02f, 1};
	inline constexpr ColorLineal Negro{0.02f, 0.02f, 0.02f, 1};
	inline constexpr ColorLineal Azul{0, 0.08f, 0.3f, 1};
	inline constexpr ColorLineal Acero{0.35f, 0.35f, 0.37f, 1};
	inline constexpr ColorLineal Vidrio{0.04f, 0.07f, 0.09f, 1};
}
