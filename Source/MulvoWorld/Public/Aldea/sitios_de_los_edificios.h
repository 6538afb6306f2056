#pragma once
// The buildings of the town extension as village places: a site around the whole plot while
// it is being built, then a place of its own kind around its ground floor.
#include "Aldea/ensanche.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// One place per building started by Dia, in plan order: kind 2 under works; once finished
	// 11 health centre, 12 police station, 13 fire station, 14 shopping centre, 0 any other.
	// Day 100000 gives every building's final outline.
	void sitios_de_los_edificios(std::vector<SitioDelPueblo>& Salida, const PlanDelEnsanche& Plan, int32_t Dia);
}
