#pragma once
// The vertical profile and cant of a railway axis: the places where the track
// height is fixed (terminals, stops, level crossings, the junction with a
// parent line) and the profile laid over the ground between them.
#include "Ferrocarril/eje_ferroviario.h"
#include "Terreno/carreteras.h"
#include "RedVial/eje_via.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// The regional roads (global axes: ends, heights, class and the big towns' flag) of the 32 km
	// blocks the axis passes, sampled every 4 km, that cross the axis; each link once.
	std::vector<EjeVia> carreteras_del_eje(const EjeFerroviario& Eje, CacheDeCarreteras& Cache);

	// The level crossings of the axis with the roads (global axes): the railway meets a road at
	// grade except on motorways and the big towns' dual carriageways, where it keeps to the ground.
	// Crossings closer than the terminal's half length plus 200 m to an end are left out.
	std::vector<CondicionDeRasante> cruces_de_rasante(const EjeFerroviario& Eje, const std::vector<EjeVia>& Carreteras, double Semilongitud);

	// Heights and cant of a line's axis: terminals, stops (fractions of its length), the road crossings,
	// and the parent's profile up to the junction at Compartido m when Padre is given.
	void perfilar_eje(EjeFerroviario& Eje, uint8_t Clase, bool Existente, const std::vector<double>& Paradas, const EjeFerroviario* Padre,
		double Compartido, const std::vector<EjeVia>& Carreteras, const AlturaDelSuelo& Suelo);
}
