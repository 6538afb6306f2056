#pragma once
// The loose rocks, trees and bushes around the player's home and the stakes of
// the road beside it, drawn from the world seed over the 9 x 9 samples of 62.5 m
// about the home.
#include "Celdas/modelo_de_escena.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct ObjetoDelEntorno
	{
		uint8_t Tipo = 0;    // 0 rock, 1 tree, 2 bush, 3 road stake
		int64_t X = 0, Y = 0, Z = 0; // absolute mm; Z the ground of its sample
		int32_t Ordinal = 0; // in order of creation
		uint8_t Clase = 0;   // ground class of its sample

		friend bool operator==(const ObjetoDelEntorno&, const ObjetoDelEntorno&) = default;
	};

	// One of them as the day set-up holds it: its index in the day's list is its placement id.
	struct ColocacionDelEntorno : ObjetoDelEntorno
	{
		ColocacionDelEntorno() = default;
		ColocacionDelEntorno(const ObjetoDelEntorno& O) : ObjetoDelEntorno(O) {}
	};

	// Road samples get three stakes; the others rocks, trees and bushes by their ground class.
	// Nothing closer than 14 m to the home.
	std::vector<ObjetoDelEntorno> objetos_del_entorno(const ModeloDeEscena& Modelo, uint64_t Semilla);
}
