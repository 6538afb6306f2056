#pragma once
// A local frame on the ground: an origin in global mm and two unit axes, with
// positions along them in metres. Aerodromes lay their runways and buildings in one.
#include "Terreno/ayudas_planas.h"

#include <array>

namespace mulvo::escena
{
	struct MarcoLocal
	{
		double X = 0.0, Y = 0.0;  // origin, global mm
		Punto2 U{1.0, 0.0};       // unit axes
		Punto2 V{0.0, 1.0};

		// The point (A, B) metres along U and V, in global mm.
		Punto2 Punto(double A, double B) const { return {X + (A * U.X + B * V.X) * 1000.0, Y + (A * U.Y + B * V.Y) * 1000.0}; }
		// The corners (ua, va), (ub, va), (ub, vb), (ua, vb), in global mm.
		std::array<Punto2, 4> Rectangulo(double Ua, double Ub, double Va, double Vb) const
		{
			return {Punto(Ua, Va), Punto(Ub, Va), Punto(Ub, Vb), Punto(Ua, Vb)};
		}
	};
}
