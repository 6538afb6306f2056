#pragma once
// Paths a machine can drive from one pose to another when it turns no tighter
// than a given radius: the six shortest-path words of arcs and straights
// (left-straight-left, right-straight-right, left-straight-right,
// right-straight-left, right-left-right, left-right-left). Metres, headings in
// radians from +x towards +y.
#include <vector>

namespace mulvo::escena
{
	struct PoseDeGiro
	{
		double X = 0, Y = 0, Rumbo = 0;
	};

	struct PuntoDeGiro
	{
		double X = 0, Y = 0;
	};

	// One drivable path from A to B, points about S m apart, A left out and B the last point.
	struct CaminoDeGiro
	{
		double Largo = 0;
		std::vector<PuntoDeGiro> Puntos;
	};

	// Every path of the six words that joins A to B with arcs of radius Radio, shortest first.
	std::vector<CaminoDeGiro> caminos_de_giro(const PoseDeGiro& A, const PoseDeGiro& B, double Radio, double S);
}
