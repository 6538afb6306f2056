#pragma once
// The choice rules of the premises searches: which doors a word picks, the nearest
// door to a point, and the order of the 32 km zones around a point.
#include "Edificios/escena_del_local.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	struct Empresa;

	// The word (any letter case) picks the door: "propio" the player's own premises still held,
	// "sede" the company's head office, "*" occupied ones open now, "vacio" vacant ones, any other
	// word occupied ones whose trade name holds it.
	bool local_elegido(std::string_view Palabra, const PuertaDeLocal& D, const Empresa& E, std::int32_t DiaDeLaSemana, std::int32_t Minuto);
	// Takes the door when it is horizontally nearer than Mejor (squared, updated) and less than 400
	// above or below the point; of equal distances the first stays.
	bool mas_cercano(const PuertaDeLocal& D, double X, double Y, double Z, double& Mejor);
	// Zone A (km coordinates) is nearer the point (mm) than zone B.
	bool zona_antes(std::int32_t Ax, std::int32_t Ay, std::int32_t Bx, std::int32_t By, double X, double Y);
}
