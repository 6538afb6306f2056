/*
 * Turns the state of a building site into things that can be drawn: pallet counts for the
 * stockpile, and a position and heading along a route. Both functions depend on their arguments
 * alone.
 */
#include "Aldea/animacion_de_obra.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	std::array<int32_t, 4> pilas_de_acopio(const ObraEnCurso& Obra, double Minuto)
	{
		// Units per pallet for each material. A stock of 401 in slot 0 gives two pallets; the 1e-6
		// keeps rounding noise on an exact multiple from adding another.
		static constexpr double PorPila[4] = {400, 20, 30, 300};
		std::array<int32_t, 4> Pilas{};
		for (int32_t J = 0; J < 4; ++J)
			Pilas[J] = int32_t(std::clamp(std::ceil(Obra.Acopio[J] / PorPila[J] - 1e-6), 0.0, 3.0));
		if (Obra.Descargando && Obra.MaterialDeDescarga != 1 && Obra.MaterialDeDescarga < 4)
		{
			// Unloading repeats every 12 minutes, and the extra pallet shows for the last fifth,
			// from 9.6 on. A minute before the start gives a negative remainder, which is wrapped.
			const double Ciclo = std::fmod(Minuto - Obra.InicioDeDescarga, 12.0);
			const double Fraccion = (Ciclo < 0 ? Ciclo + 12.0 : Ciclo) / 12.0;
			int32_t& P = Pilas[Obra.MaterialDeDescarga];
			if (Fraccion >= 0.8) P = std::min(P + 1, 3);
		}
		return Pilas;
	}

	PuestoEnRuta puesto_en_ruta(const std::vector<geo::Vector3d>& Ruta, double Avance)
	{
		PuestoEnRuta R;
		if (Ruta.empty()) return R;
		R.Posicion = Ruta.back();
		double Largo = 0;
		for (size_t I = 1; I < Ruta.size(); ++I) Largo += std::hypot(Ruta[I].X - Ruta[I - 1].X, Ruta[I].Y - Ruta[I - 1].Y);
		double Resto = std::clamp(Avance, 0.0, 1.0) * Largo;
		for (size_t I = 1; I < Ruta.size(); ++I)
		{
			const geo::Vector3d &A = Ruta[I - 1], &B = Ruta[I];
			const double L = std::hypot(B.X - A.X, B.Y - A.Y);
			// Repeated points have no direction, so the previous heading is kept.
			if (L >= 1e-4) R.Rumbo = std::atan2(B.Y - A.Y, B.X - A.X) * 57.29577951308232;
			if (Resto <= L)
			{
				const double T = Resto / std::max(L, 1.0);
				R.Posicion = {A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T, A.Z + (B.Z - A.Z) * T};
				return R;
			}
			Resto -= L;
		}
		return R;
	}
}
