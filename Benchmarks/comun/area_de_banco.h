#pragma once
// The first service area on the motorways of the blocks around the start, or a made-up one
// when none stands there (Real tells which).
#include "Geo/coordenada_global.h"
#include "RedVial/area_de_servicio.h"
#include "Terreno/carreteras.h"
#include "RedVial/ejes_de_carreteras.h"
#include "RedVial/red_de_tramos.h"

#include <vector>

inline const mulvo::escena::AreaDeServicio& area_junto_al_inicio(bool& Real)
{
	using namespace mulvo::escena;
	static bool EsReal = false;
	static const AreaDeServicio Area = [] {
		const mulvo::GlobalCoord Origen{650000000, 670000000, 0};
		CacheDeCarreteras Cache;
		const int64_t Todo = int64_t(1) << 50;
		const std::vector<AreaDeServicio> Areas =
			areas_de_servicio(ejes_de_carreteras(carreteras_cercanas(Cache, 652, 672), Origen, -Todo, -Todo, Todo, Todo));
		EsReal = !Areas.empty();
		AreaDeServicio A;
		A.Clave = 0x5eed;
		A.SemiAncho = 14000;
		return EsReal ? Areas.front() : A;
	}();
	Real = EsReal;
	return Area;
}
