#pragma once
// A vacant town plot closed by walls: a corral with a gateway and, inside,
// a vegetable garden or a lean-to with a woodpile.
#include <cstdint>

namespace mulvo::escena
{
	namespace geo { struct MallaGeo; }

	struct SolarTapiado
	{
		float Oeste = 0, Este = 0;    // x of the outer faces of the west and east walls
		float Sur = 0, Norte = 0;     // y of the outer faces of the south and north walls
		float Base = 0;               // ground height of the plot
		uint8_t PuertaAlSur = 0;      // the gateway in the south wall, else in the north wall
		uint8_t TapiaClara = 0;       // light render, else earth brick
		uint8_t PuertaVerde = 0;      // green gate leaves, else dark brown
		uint8_t Cobertizo = 0;        // a lean-to with a woodpile, else a vegetable garden
	};

	void solar_tapiado(geo::MallaGeo& Malla, const SolarTapiado& Solar);
}
