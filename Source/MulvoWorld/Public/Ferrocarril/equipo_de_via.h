#pragma once
// The track equipment of a line (rail, sleepers, gauge) from its class and age,
// and the calendar year of the game.
#include <cstdint>

namespace mulvo::escena::ferrovia
{
	struct EquipoDeVia
	{
		uint8_t Carril = 1;   // 0 light 142 mm, 1 159 mm, 2 172 mm rail
		uint8_t Traviesa = 2; // 0 wood, 1 concrete twin-block, 2 concrete monobloc
		float Espaciado = 60.f; // cm
		float Largo = 260.f;    // cm
		float Hombro = 60.f;    // cm
		int32_t Ancho = 1668;   // mm
		int32_t AnoDeRenovacion = 0;

		friend bool operator==(const EquipoDeVia&, const EquipoDeVia&) = default;
	};

	// Years between renewals of a line's track, 25 to 45, drawn from its id.
	int32_t periodo_de_renovacion(uint64_t Id);
	// The last renewal year not after Actual: Apertura + k x Periodo (Apertura itself before the first).
	int32_t ano_de_renovacion(int32_t Apertura, int32_t Actual, int32_t Periodo);
	EquipoDeVia equipo_de_via(uint8_t Clase, int32_t AnoActual, int32_t AnoDeApertura, uint64_t Id);
}
