/*
 * Gives the horizontal length, direction and perpendicular from A to B; coinciding points keep the
 * default direction.
 */
#include "RedVial/linea_de_estructura.h"

namespace mulvo::escena
{
	RumboDeTramo rumbo_de_tramo(const geo::Vector3f& A, const geo::Vector3f& B)
	{
		const float Ex = B.X - A.X, Ey = B.Y - A.Y;
		RumboDeTramo R;
		R.Largo = std::sqrt(Ex * Ex + Ey * Ey);
		if (R.Largo > 1e-12f) R.D = {Ex / R.Largo, Ey / R.Largo, 0};
		R.S = {-R.D.Y, R.D.X, 0};
		return R;
	}
}
