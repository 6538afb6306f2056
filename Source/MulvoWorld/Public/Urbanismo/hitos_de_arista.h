#pragma once
// The marker posts of a road axis between two stations: one every 10 m, both ends
// included, each three stacked square blocks standing on the ground.
#include "RedVial/punto_mm.h"
#include "Terreno/suelo_de_celda.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct TramoDeCalzada;

	struct EstacionDeHito
	{
		double Abscisa = 0.0; // mm along the axis, within its length
		double Lateral = 0.0; // mm off the axis
	};

	// From station (A, B) to (C, E) (abscissa, lateral offset, mm) on an axis Largo mm long:
	// n = max(1, floor(length / 10 m)) intervals, n + 1 posts; a stretch of no length is one post.
	std::vector<EstacionDeHito> estaciones_de_hitos(double A, double B, double C, double E, double Largo);

	// The texture parameters of a post's blocks: the white of its foot and head, and its band.
	inline constexpr double TexturaDelHito[2] = {2.3365024022226065e-7, 0.007812501779408194};
	inline constexpr double TexturaDeLaBanda[2] = {0.003359375982981874, 0.00781250184518285};

	// The square a post must fall in (mm, lower corner and side).
	struct CuadroDeCelda
	{
		double X0 = 0.0, Y0 = 0.0, Lado = 0.0;
	};

	// One block of a post: its square section centred on (X, Y), from Z0 to Z1 (mm), turned
	// to the axis direction (DirX, DirY), and its two texture parameters.
	struct InstanciaDeHito
	{
		double X = 0.0, Y = 0.0, Z0 = 0.0, Z1 = 0.0;
		double Lado = 0.0;
		double DirX = 1.0, DirY = 0.0;
		double TexturaU = 0.0, TexturaV = 0.0;
	};

	// The posts of the axis from station (A, B) to (C, E), set off sideways from the axis point by
	// the lateral offset; those outside the cell's square are skipped. A post stands on the height
	// of the nearest listed point within 15 m, else on the cell mesh there (0 without one). Three
	// instances per post, appended to Instancias: 180 mm square up to 450, 140 up to 550, 100 up
	// to 700, all turned to the axis direction at A. Returns the posts placed.
	int32_t hitos_de_arista(const TramoDeCalzada& Eje, double A, double B, double C, double E, const CuadroDeCelda& Cuadro,
		const std::vector<PuntoMm>& Alturas, const MallaCelda* Malla, std::vector<InstanciaDeHito>& Instancias);
}
