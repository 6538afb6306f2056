#pragma once
// Where axis ends meet: the junctions of an axis list, their main motorway
// pair, and the ramps that complete a network before it is laid out (from a
// motorway to every road that meets it, and into and out of service areas).
#include "RedVial/eje_via.h"
#include "RedVial/punto_plano.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct AreaDeServicio;

	struct BrazoDeCruce
	{
		int64_t Eje = 0; // index of the axis in the list given
		bool EnElInicio = false; // the axis's first end lies here
		double DirX = 0.0; // unit vector from here along the axis
		double DirY = 0.0;
		double SemiAncho = 0.0;
		double Longitud = 0.0; // planar length of the whole axis
		double Angulo = 0.0; // atan2(DirY, DirX)
	};

	inline PuntoPlano direccion_del_brazo(const BrazoDeCruce& B) { return {B.DirX, B.DirY}; }

	struct CruceDeEjes
	{
		double X = 0.0; // the axis end that made the junction; never moves
		double Y = 0.0;
		std::vector<BrazoDeCruce> Brazos; // in the order the ends were met
	};

	// Each axis end of length >= 1 mm joins the first junction within Distancia,
	// or makes a new one.
	std::vector<CruceDeEjes> cruces_de_ejes(const std::vector<EjeVia>& Ejes, double Distancia);

	// The two opposite motorway arms of a junction of three or more; both
	// indices equal the arm count when there is none.
	std::pair<std::size_t, std::size_t> par_principal_del_cruce(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Ejes);

	// A copy of the axes followed by the junction ramps and the service-area ramps.
	std::vector<EjeVia> enlazar_ejes(const std::vector<EjeVia>& Ejes, double Distancia);
	// The same, for a caller that has already worked out areas_de_servicio(Ejes).
	std::vector<EjeVia> enlazar_ejes(const std::vector<EjeVia>& Ejes, double Distancia, const std::vector<AreaDeServicio>& Areas);

	// One service-area ramp from local point (A0, L0) to (A1, L1) of the site.
	EjeVia ramal_de_area(const AreaDeServicio& Sitio, double SemiAncho, const EjeVia& Fuente, double A0, double L0, double A1,
		double L1, uint64_t Sal);
}
