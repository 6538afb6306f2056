#pragma once
// What the dressing passes of a road cell share: the cell's window, points
// along and beside a carriageway piece, and the ground under a point of the
// cell clamped onto its window.
#include "RedVial/punto_mm.h"
#include "RedVial/punto_plano.h"
#include "RedVial/trazado_de_calzadas.h"
#include "RedVial/altura_en_celda.h"
#include "Urbanismo/pasos_del_vestido.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mulvo::escena::vestido
{
	inline bool en_la_celda(const CeldaAVestir& C, double X, double Y)
	{
		return X >= C.X0 && X < C.X0 + C.Lado && Y >= C.Y0 && Y < C.Y0 + C.Lado;
	}

	// The ground at the point moved into the window (its last millimetre inclusive); 0 off the grid.
	inline int32_t suelo_en_la_ventana(const CeldaAVestir& C, double X, double Y)
	{
		const double XC = std::clamp(X, C.X0, C.X0 + C.Lado - 1.0), YC = std::clamp(Y, C.Y0, C.Y0 + C.Lado - 1.0);
		const AlturaEnCelda A = altura_en_celda(C.Malla, std::llround(XC), std::llround(YC));
		return A.Encontrada ? A.Altura : 0;
	}

	// The point at distance S along the piece (clamped to it) moved Lateral towards (-dy, dx)
	// of the piece's direction there.
	inline PuntoPlano punto_lateral(const TramoDeCalzada& T, double Largo, double S, double Lateral)
	{
		const PuntoDelEje P = punto_del_eje_a_distancia(T, std::clamp(S, 0.0, Largo));
		return {P.X - Lateral * P.DY, P.Y + Lateral * P.DX};
	}

	// Rounded to whole millimetres with the window's ground as its height.
	inline PuntoDeCelda en_el_suelo(const CeldaAVestir& C, PuntoPlano P)
	{
		const int32_t X = int32_t(std::llround(P.X)), Y = int32_t(std::llround(P.Y));
		return {X, Y, suelo_en_la_ventana(C, double(X), double(Y))};
	}
}
