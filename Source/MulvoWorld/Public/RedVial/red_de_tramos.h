#pragma once
// A vector of axes seen as one network: the operations that need the other
// axes of the network (the service-area sites, their ramps) take an axis by
// its index here.
#include "RedVial/area_de_servicio.h"
#include "RedVial/eje_via.h"

#include <cstddef>
#include <vector>

namespace mulvo::escena
{
	struct RedDeTramos
	{
		const std::vector<EjeVia>& Ejes;

		// Appends the service-area sites of axis Indice: every 40 km of road on
		// both sides of motorway axes long enough, away from the toll plaza, from
		// bridges and from every other axis.
		void PuntosEnTramoLargo(std::size_t Indice, std::vector<AreaDeServicio>& Salida) const;
		// Appends the entry and exit ramp of every service-area site of the network.
		void AnadirRamalesDeAreas(std::vector<EjeVia>& Salida) const;
		// The same from the sites already worked out for these axes.
		static void AnadirRamalesDeAreas(const std::vector<EjeVia>& Ejes, const std::vector<AreaDeServicio>& Areas,
			std::vector<EjeVia>& Salida);
	};

	// The sites of every axis of the list, in axis order.
	std::vector<AreaDeServicio> areas_de_servicio(const std::vector<EjeVia>& Ejes);
}
