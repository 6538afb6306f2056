#pragma once
// The gauge needles of a train cab's desk from what its instruments read.
#include "Ferrocarril/indicadores_de_cabina.h"
#include "Ferrocarril/pupitre_de_tren.h"

namespace mulvo::escena::ferrovia
{
	// Speed (and the limit in red) on the speed dial over Escala km/h, brake pipe and cylinders
	// (red) over 10 bar, traction over 100 %; every needle sweeps 270 degrees.
	void agujas_de_cabina(geo::MallaGeo& M, const PupitreDeTren& Pupitre, const LecturasDeCabina& L, double Escala);
}
