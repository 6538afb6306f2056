#pragma once
// The mesh of a hole dug by the player: walls and bottom of the 80 x 80 opening, the trodden
// rim, a dark patch over it that deepens with the hole, and the heap of spoil beside it.
// Engine units about the hole's centre.
#include "Geo/malla_geo.h"

#include <cstdint>

// A dug hole, found by its place: depth in cm (0-120), baskets of earth piled beside it, day last dug.
struct Hoyo
{
	int64_t X = 0, Y = 0;
	int32_t Profundidad = 0, Espuertas = 0, Dia = 0;
	friend bool operator==(const Hoyo&, const Hoyo&) = default;
};

namespace mulvo::escena::geo
{
	// The caller seeds it with x * 31 + y of the hole.
	MallaGeo& malla_de_hoyo(MallaGeo& Salida, const Hoyo& Hoyo, uint64_t Semilla);
	// The heap's radius for that much spoil: 20 to 110.
	float radio_del_monton(int32_t Espuertas);
}
