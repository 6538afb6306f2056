#pragma once
// The passes of a day's labour over its plot: straight passes joined by
// half-ellipse turns at the headlands, then passes across both headlands.
// Poses at a fraction of the whole work, where each pass starts, the first
// pass not yet worked, and the routes of points a machine drives.
//
// Metres in the plot's own frame: x along the passes from the starting edge,
// y across them; headings in degrees from +x towards +y.
#include "Campo/labores.h"
#include "Campo/ruta_de_labor.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// A pose on the pass layout.
	struct PosturaEnPasadas
	{
		double X = 0, Y = 0;
		double Rumbo = 0; // degrees
		std::int32_t Pasada = 0;
		std::uint8_t EnVuelta = 0;
		double AnchoHecho = 0; // how far across the plot the finished passes reach
		double LargoHecho = 0; // the x reached on the current pass
		std::uint8_t HaciaDelante = 0; // the pass being worked or entered runs towards +x
	};

	// The centre line of pass I across the plot.
	double centro_de_pasada(const LaborDelDia& L, std::int32_t I);
	// The length of the half-ellipse turn after pass A.
	double largo_de_vuelta(const LaborDelDia& L, std::int32_t A);
	// The fraction of the route at which pass K starts.
	double inicio_de_pasada(const LaborDelDia& L, std::int32_t K);
	// The pose at fraction U of the whole work (1 is the end of the last pass).
	PosturaEnPasadas postura_en_pasadas(const LaborDelDia& L, double U);
	// The pose D metres into the turn after pass A.
	PosturaEnPasadas postura_en_vuelta(const LaborDelDia& L, std::int32_t A, double D);
	// The first pass whose rows are less than 90 % worked, or the number of passes.
	std::int32_t primera_pasada_pendiente(const LaborDelDia& L, const RejillaDeLabor& R);
	// The points a machine's origin follows over passes K to K + M - 1, S metres apart, with the
	// headlands when the run reaches the last pass.
	std::vector<PuntoDeLabor> ruta_de_pasadas(const LaborDelDia& L, const GeometriaDeEnganche& G, std::int32_t K, std::int32_t M, double S);
	// Unworked inside cells of a work grid that lie in a gap at least three cells across a column: what is
	// left of the plot beyond the slivers between neighbouring passes.
	std::int32_t celdas_por_labrar(const RejillaDeLabor& R);
	// The finishing of a plot, the way farmers leave the headlands for the end: straight runs across the
	// passes (along y), one implement's width (Separacion m) apart, over the columns that still hold such gaps, each from
	// the gap's first row to its last and a little past (a strip with only a speck of a few cells is left); the machine's origin H m ahead of the working line,
	// points S m apart; joined by paths of the machine's turning radius, from the machine at (X, Y) heading
	// Rumbo (rad) on.
	std::vector<PuntoDeLabor> ruta_de_repaso(double Separacion, const RejillaDeLabor& R, double H, double S, double Radio, double X, double Y,
	                                         double Rumbo);
}
