#pragma once
// Village places that the village-services build adds beside the buildings, and the test
// of whether a spot is free of places and roads. Engine units in, engine-frame mm inside.
#include "Terreno/ayudas_planas.h"

#include "CoreMinimal.h"
#include "Objects/Object.h"

#include <vector>

class AActor;

namespace mulvo::escena
{
	struct EjeVia;
	struct TramoDeVia;

	// A place over the rotated box [x0, x1] x [y0, y1] of a frame (engine units), door and approach as given in the frame.
	SitioDelPueblo sitio_girado(uint8_t Clase, const FTransform& T, double X0, double X1, double Y0, double Y1, const FVector& Puerta,
	                            const FVector& Entrada);
	// The streets kept clear of rocks, shrubs, trees and stakes besides the street works: for every place of
	// the town extension and every place of kind 15 (the dealership), a street axis (kind 3) along its long
	// side, from its centre - a (cos, sin) to its centre + a (cos, sin), of half width b + 1000 mm.
	void ejes_de_los_sitios_del_ensanche(std::vector<EjeVia>& Ejes, const std::vector<SitioDelPueblo>& Sitios);
	// False inside any place grown by the clearance, or beside a road axis.
	bool sitio_libre(const std::vector<SitioDelPueblo>& Sitios, const std::vector<TramoDeVia>& Ejes, double X, double Y, double Holgura);
}
