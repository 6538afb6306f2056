/*
 * Looks up a house type's measures in a constant table whose row number is the type; types from 8
 * upwards get a default-constructed MedidasDeCasa.
 */
#include "Edificios/medidas_de_casa.h"

namespace mulvo::escena
{
	MedidasDeCasa medidas_de_tipo_de_casa(uint8_t Tipo)
	{
		// Half-width, reservation, lanes, lane, parking, traffic, one-way.
		static constexpr MedidasDeCasa Tabla[8] = {
			{0, 380, 0, 0, 0, 0, 0, 0},
			{1, 380, 0, 1, 380, 0, 1, 0},
			{2, 380, 0, 1, 340, 210, 1, 1},
			{3, 800, 0, 2, 300, 200, 1, 0},
			{4, 1160, 300, 2, 320, 220, 1, 0},
			{5, 1400, 250, 3, 310, 220, 1, 0},
			{6, 1210, 350, 2, 320, 220, 1, 0},
			{7, 950, 100, 2, 350, 150, 1, 0},
		};
		return Tipo < 8 ? Tabla[Tipo] : MedidasDeCasa{};
	}
}
