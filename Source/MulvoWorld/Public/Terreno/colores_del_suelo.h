#pragma once
// The base looks of the ground: by road relation for bridges and tunnels, by
// climate zone for everything else. The ground mesh and the cell debug line share them.
#include "Terreno/aspecto_del_suelo.h"
#include "Terreno/suelo_de_celda.h"

namespace mulvo::escena
{
	// Rows for road relations 1 (calzada) to 5 (tunel); index 0 is unused.
	extern const AspectoDeSuelo ColorDeVia[6];
	// Rows for climate zones 0 (oceano) to 9 (templado).
	extern const AspectoDeSuelo ColorDeClima[10];
	// Any zone beyond 9.
	extern const AspectoDeSuelo ColorDeSueloPorDefecto;

	// The look a ground sample is drawn with: bridges and tunnels by their road row,
	// roadway, cuttings, embankments and natural ground by their climate zone.
	const AspectoDeSuelo& aspecto_de_muestra(const MuestraDeTerreno& Muestra);
}
