#pragma once
// The painted longitudinal lines of a road by its cross-section (edge lines,
// lane lines, centre lines, with widths and dash patterns), and the ring lines
// of a roundabout cut into quads.
#include "RedVial/marcas_transversales.h"
#include "RedVial/seccion_de_via.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct CruceDeCalzadas;

	// Offsets of the line's centre from the axis, positive towards (-dy, dx) of the road's
	// direction; mm.
	struct LineaDeSeccion
	{
		double Desplazamiento = 0.0;
		double Ancho = 0.0;
		double Trazo = 0.0; // dash length, 0 for a continuous line
		double Hueco = 0.0;
		// The centre line of a two-way road: continuous where overtaking is not safe.
		uint8_t ContinuaSinVisibilidad = 0;
		uint8_t Central() const { return ContinuaSinVisibilidad; }

		friend bool operator==(const LineaDeSeccion&, const LineaDeSeccion&) = default;
	};
	// One painted line as the carriageway's line maker gives it.
	struct LineaDeMarca : LineaDeSeccion
	{
		LineaDeMarca() = default;
		LineaDeMarca(double Lateral, double Anchura, double Raya, double Espacio, uint8_t Continua)
			: LineaDeSeccion{Lateral, Anchura, Raya, Espacio, Continua}
		{
		}
	};

	// The lines of one carriageway on side Lado (+1 or -1): the outer edge (width Borde, its
	// outer border on the outer lane edge), the inner edge (width BordeInterior, beyond the
	// median and inner shoulder) and a dashed line of width Linea between each two lanes.
	void marcas_de_un_sentido(std::vector<LineaDeMarca>& Salida, const SeccionDeVia& Seccion, double Lado, double Borde,
	                          double BordeInterior, double Linea, double Trazo, double Hueco);
	// The same lines appended to a cross-section's list.
	void lineas_de_calzada(std::vector<LineaDeSeccion>& Salida, const SeccionDeVia& Seccion, double Lado, double Borde, double BordeInterior,
	                       double Linea, double Trazo, double Hueco);

	// Every line of the cross-section by its code, the side -1 before the side +1; none for
	// code 5 and unknown codes.
	std::vector<LineaDeSeccion> lineas_de_seccion(const SeccionDeVia& Seccion);

	// The solid ring 500 mm outside the island (radius RadioDeIsleta) in at least 24 pieces and,
	// with two ring lanes or more, the dashed line along the middle of the ring road.
	// Corners: inner first angle, outer first angle, outer second angle, inner second angle.
	std::vector<CuadroDeMarca> anillos_de_glorieta(const CruceDeCalzadas& Cruce, double RadioDeIsleta, double RadioExterior,
	                                              int32_t CarrilesDeAnillo);
}
