#pragma once
// Where the player stands and what they look at when taken to a service area:
// six views in the area's frame (mm), each height over the land or over the
// road plane at that point.
#include "RedVial/area_de_servicio.h"

#include <cstdint>

namespace mulvo::escena
{
	struct VistaDelArea
	{
		double X = 0.0, Y = 0.0;         // where the player stands
		bool bPlanoDelPuesto = false;    // height over the road plane (else over the land)
		double AltoDelPuesto = 0.0;      // cm
		double MiraX = 0.0, MiraY = 0.0; // the point looked at
		bool bPlanoDeLaMira = false;
		double AltoDeLaMira = 0.0;       // cm
		bool bEnElAire = false;          // the standing point is in the air: the walker flies there
	};

	// 0 pumps (and any number other than 1 to 5), 1 shop, 2 from the motorway, 3 lorries,
	// 4 charging points, 5 from above.
	VistaDelArea vista_del_area(const AreaDeServicio& Area, const DisposicionDeArea& Disposicion, int32_t Vista);
}
