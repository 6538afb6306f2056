#include "RedVial/eje_via.h"

#include <cmath>

namespace mulvo::escena
{
	double longitud_del_eje(const EjeVia& Eje)
	{
		return std::hypot(double(Eje.X1) - double(Eje.X0), double(Eje.Y1) - double(Eje.Y0));
	}

	double EjeVia::PuntoKilometrico(double F) const
	{
		if (IdDeCarretera != 0) return double(PkInicial) + (double(PkFinal) - double(PkInicial)) * F;
		// An axis of no numbered road counts from a base kilometre of its own key.
		return double(((Clave >> 20) % 320) * 1000) + longitud_del_eje(*this) * 0.001 * F;
	}
}
