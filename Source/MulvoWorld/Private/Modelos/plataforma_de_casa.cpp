/*
 * Fits a raised house platform and its stair to uneven ground. It samples a grid to set the floor
 * level, places eight posts, then searches for a step count that suits the ground at the stair's
 * foot. The floor must be settled first, as the steps are counted down from it.
 */
#include "Modelos/plataforma_de_casa.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	PlataformaDeCasa plataforma_de_casa(int64_t A, int64_t B, int64_t MinimoSuelo, int64_t Inicio, const SueloDeCasa& Suelo)
	{
		auto Muestra = [&](int64_t X, int64_t Y) -> int64_t {
			if (!Suelo) return 0;
			// Suelo works in units ten times larger, so coordinates are divided by 10 and heights
			// multiplied back, then rounded to nearest. Without a callback the ground is flat at
			// 0.
			return int64_t(std::floor(double(Suelo(float(X) * 0.1f, float(Y) * 0.1f)) * 10.0 + 0.5));
		};
		PlataformaDeCasa P;
		P.SueloMinimo = P.SueloMaximo = Muestra(0, 0);
		for (int64_t X : {-A, -A / 2, int64_t(0), A / 2, A})
			for (int64_t Y : {-B, -B / 2, int64_t(0), B / 2, B})
			{
				const int64_t G = Muestra(X, Y);
				P.SueloMinimo = std::min(P.SueloMinimo, G);
				P.SueloMaximo = std::max(P.SueloMaximo, G);
			}
		P.NivelDelSuelo = std::max(MinimoSuelo, P.SueloMaximo + 620);
		for (int64_t I = -1; I <= 1; ++I)
			for (int64_t J = -1; J <= 1; ++J)
			{
				if (I == 0 && J == 0) continue;
				const int64_t X = I * (A - 400), Y = J * (B - 400), G = Muestra(X, Y);
				P.Postes.push_back({X, Y, G, G - 400});
			}
		const int64_t F = P.NivelDelSuelo;
		// Rounds up so that no riser exceeds 180: a drop of 620 gives 4 steps of 155.
		auto Peldanos = [&](int64_t H) -> int32_t { return F <= H ? 0 : int32_t((F - H + 179) / 180); };
		P.InicioDeEscalera = Inicio;
		int64_t H = Muestra(Inicio, 0);
		int32_t N = 0;
		int64_t Recorrido = 0;
		// The foot moves with the stair's length on a slope: settle it a few times.
		for (int32_t Vez = 0; Vez < 8; ++Vez)
		{
			N = Peldanos(H);
			Recorrido = int64_t(N) * 300;
			const int64_t Pie = Muestra(Inicio + Recorrido, 0);
			if (Pie == H) break;
			H = Pie;
		}
		int64_t Pie = Muestra(Inicio + Recorrido, 0);
		// The settling loop may stop without agreement, so steps are added while the risers would
		// still exceed 180, with the foot sampled again each time.
		for (int32_t Vez = 0; Vez < 64 && N > 0 && int64_t(N) * 180 < F - Pie; ++Vez)
		{
			++N;
			Recorrido = int64_t(N) * 300;
			Pie = Muestra(Inicio + Recorrido, 0);
		}
		P.SueloAlPie = Pie;
		if (N > 0 && F > Pie)
		{
			P.Peldanos = N;
			P.Recorrido = Recorrido;
			P.Tabica = (F - Pie) / N;
		}
		else
		{
			P.Peldanos = 0;
			P.Recorrido = 0;
			P.Tabica = 0;
		}
		return P;
	}
}
