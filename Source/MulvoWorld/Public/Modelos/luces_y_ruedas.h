#pragma once
// What the body actor asks of a vehicle description: its body mesh split into
// lamp sections, and which wheels steer and how long the wheelbase is.
#include "Modelos/cuerpos.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Sections: 0 everything else, 1 cream headlights, 2 red lamps on the -y side (mean y
	// below 0), 3 the other red lamps. Each keeps the source's triangle order.
	std::array<geo::MallaGeo, 4> separar_luces(const geo::MallaGeo& Malla);

	struct RuedasDelanteras
	{
		std::vector<uint64_t> Indices; // part indices of the front wheels, in part order
		float Batalla = 0;             // wheelbase in the pivots' units
	};
	// The wheels within 5 of the foremost wheel x; empty with wheelbase 0 when all wheels share an axle.
	RuedasDelanteras ruedas_que_giran(const DescripcionDeCuerpo& Cuerpo);
	inline RuedasDelanteras ruedas_delanteras(const DescripcionDeCuerpo& Cuerpo) { return ruedas_que_giran(Cuerpo); }
}
