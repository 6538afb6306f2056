#pragma once
// Small pieces of the roadside dressing of a cell: the height and cross slope
// of a road from the ground at its edges, a ground sample moved onto the
// cell's border, whether a point lies on a carriageway, the province along a
// road, and the points of a rounded corner. The dressing's own state comes in
// as the leading arguments.
#include "RedVial/punto_plano.h"
#include "RedVial/altura_en_celda.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;
	struct MallaCelda;
	struct FichaDeProvincia;
	struct TramoDeCalzada;

	// From the ground at the two edges (half width SemiAncho apart from the axis): the slope
	// (first minus second) x 0.5 / SemiAncho within +-0.25 and the lowest height that keeps
	// both edges at or above the ground, never below Base. One edge found: the higher of Base
	// and that edge, flat; none, or no half width: Base (or the highest edge), flat.
	void nivel_entre_bordes(int64_t Base, double SemiAncho, const AlturaEnCelda& Primero, const AlturaEnCelda& Segundo,
	                        double& Altura, double& Peralte);
	inline void ajustar_peralte(int64_t Base, double SemiAncho, const AlturaEnCelda& Izquierda, const AlturaEnCelda& Derecha, double& Altura,
	                            double& Peralte)
	{
		nivel_entre_bordes(Base, SemiAncho, Izquierda, Derecha, Altura, Peralte);
	}

	// The ground at (X, Y) moved onto the border of the cell [X0, X0 + Lado) x [Y0, Y0 + Lado)
	// nearest to the reference point: an x border when the reference lies at least as near to
	// one as to a y border, else a y border; the upper one at exactly halfway.
	AlturaEnCelda suelo_en_borde_de_celda(const MallaCelda& Celda, double RefX, double RefY, double X0, double Y0, double Lado,
	                                      double X, double Y);
	// The point itself taken as the reference.
	inline AlturaEnCelda altura_en_borde(double X, double Y, double X0, double Y0, double Lado, const MallaCelda& Celda)
	{
		return suelo_en_borde_de_celda(Celda, X, Y, X0, Y0, Lado, X, Y);
	}

	// On the carriageway of some piece (railway stubs aside): closer to its centre line than
	// its half width less 100 mm, and not inside its median.
	bool sobre_calzada(const std::vector<TramoDeCalzada>& Tramos, const std::vector<EjeVia>& Ejes, int32_t X, int32_t Y);

	// The province at distance S along the road (from its far end when Sentido is below 1);
	// the frame's global origin plus the point less the frame offset gives the global point.
	const FichaDeProvincia& provincia_en_el_eje(const TramoDeCalzada& Via, double Longitud, int32_t Sentido, int64_t OrigenX,
	                                     int64_t OrigenY, int32_t DesplazamientoX, int32_t DesplazamientoY, double S);

	// Four points of a quarter turn from Inicio degrees, 30 degrees apart, each divided by the
	// scales (SX, SY).
	void arco_de_esquina(std::vector<PuntoPlano>& Salida, double SX, double SY, double CX, double CY, double Radio, double Inicio);
}
