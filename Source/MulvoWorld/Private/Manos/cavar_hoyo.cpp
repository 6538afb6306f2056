/*
 * Digs at an exact spot, opening a new hole or deepening the one already there, and reports the
 * units removed.
 */
#include "Manos/cavar_hoyo.h"

#include "Municipios/azar.h"

#include <algorithm>

namespace mulvo::escena
{
	ResultadoDeCavar cavar_hoyo(std::vector<Hoyo>& Hoyos, int64_t X, int64_t Y, int32_t Herramienta, int32_t Hoy)
	{
		const int32_t PorUso = Herramienta == 3 ? 3 : Herramienta == 4 ? 2 : Herramienta == 5 ? 1 : 0;
		ResultadoDeCavar R;
		if (PorUso == 0) return R;
		auto It = std::find_if(Hoyos.begin(), Hoyos.end(), [&](const Hoyo& H) { return H.X == X && H.Y == Y; });
		if (It == Hoyos.end()) It = Hoyos.insert(Hoyos.end(), Hoyo{X, Y, 0, 0, Hoy});
		Hoyo& H = *It;
		// Each unit is 4 deep. With 8 left, tool 3 digs min(3, 2) = 2 units; with less than 4
		// left, the hole counts as full.
		const int32_t N = std::min(PorUso, (HondoMaximoDeHoyo - H.Profundidad) / 4);
		if (N < 1)
		{
			R.bLleno = true;
			return R;
		}
		H.Espuertas += N;
		H.Profundidad += 4 * N;
		H.Dia = Hoy;
		R.bCavado = true;
		R.Unidades = N;
		if (Herramienta == 4)
			R.bHallazgo = mezcla64((uint64_t(Y) * 127u) ^ (uint64_t(X) * 81u) ^ uint64_t(int64_t(H.Profundidad))) % 10 < 4;
		R.bLleno = H.Profundidad + 4 > HondoMaximoDeHoyo;
		return R;
	}
}
