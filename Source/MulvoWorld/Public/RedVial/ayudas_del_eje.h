#pragma once
// Small questions about a carriageway piece that the road dressing, the sign
// placement and the ground all ask: the direction at each point, the nearest
// distance along it to a point, and how far the road is raised to pass over
// another road or a water.
#include "RedVial/punto_plano.h"

#include <vector>

namespace mulvo::escena
{
	struct TramoDeCalzada;

	// The start direction at the first point, the end direction at the last, between them
	// the unit vector from the point before to the point after (the start direction when
	// those two coincide).
	std::vector<PuntoPlano> direcciones_de_tramo(const TramoDeCalzada& Tramo);

	// The distance along the piece, tried every 5 m up to its length, whose point lies nearest
	// to P (the first of equals), and that gap.
	void abscisa_mas_cercana(const TramoDeCalzada& Tramo, PuntoPlano P, double& Distancia, double& Hueco);

	// How much the road stands above its axis height at (X, Y): the full clearance within
	// 150 m of a crossing at another level, easing out to nothing at 330 m; over a water, the
	// rise within the bridge's half length, easing out over at least 80 m (a 4 % grade).
	double realce_en_tramo(const TramoDeCalzada& Tramo, double X, double Y);
	// Distance along the piece where the axis fraction reaches F: the first segment whose end
	// fraction reaches it (and grows) takes its share; with none, the whole length.
	double distancia_de_fraccion(const TramoDeCalzada& Tramo, double F);
	// Within 150 m of a crossing at another level, or on a bridge's length over a water.
	bool en_zona_de_realce(const TramoDeCalzada& Tramo, double X, double Y);
}
