/*
 * Builds the town hall's interior as one mesh of coloured boxes: room shell, counter with its
 * windows and clerks, wall fittings and rows of chairs. The number of windows sets the layout
 * along the counter, while the seed affects just the colour of the clerks' clothes.
 */
#include "Vida/interior_del_ayuntamiento.h"

#include "Geo/aritmetica.h"

#include <algorithm>

namespace mulvo::escena
{
	InteriorDelAyuntamiento interior_del_ayuntamiento(int32_t N, uint64_t Semilla)
	{
		using geo::color_lineal;
		InteriorDelAyuntamiento R;
		// Clamping comes before the division below, so zero or negative input gives one window.
		N = std::clamp(N, 1, 6);
		R.Ventanillas = N;
		// The counter runs from -700 to 700 and is shared out equally: with N = 4 a window is 350
		// wide and the first is centred at -525.
		const float E = 1400.f / float(N);
		R.Ventanilla[0] = E / 2.f - 700.f;
		geo::MallaGeo& M = R.Malla;
		auto Caja = [&M](float X0, float Y0, float Z0, float X1, float Y1, float Z1, uint8_t Rr, uint8_t G, uint8_t B) {
			M.Caja({X0, Y0, Z0}, {X1, Y1, Z1}, color_lineal(Rr, G, B));
		};
		Caja(-800, -500, -20, 800, 500, 0, 204, 196, 178);
		Caja(-800, -500, 400, 800, 500, 420, 246, 246, 240);
		Caja(-820, -500, 0, -800, 500, 400, 236, 228, 206);
		Caja(800, -500, 0, 820, 500, 400, 236, 228, 206);
		Caja(-800, 500, 0, 800, 520, 400, 236, 228, 206);
		Caja(-800, -520, 0, 800, -500, 400, 236, 228, 206);
		for (const float D : {-498.f, 488.f}) Caja(-800, D, 0, 800, D + 10, 100, 150, 120, 90);
		Caja(-110, -499, 0, 110, -492, 260, 140, 100, 64);
		Caja(-80, -492, 130, 80, -490, 240, 170, 200, 214);
		Caja(-700, 260, 0, 700, 330, 110, 140, 100, 64);
		for (int32_t I = 0; I < N; ++I)
		{
			// G and X are measured from the counter's left end, so the boxes below subtract 700 as
			// well. For N = 4 and I = 1, G = 525 puts the clerk at -175 and X = 350 puts the
			// divider at -350.
			const float G = (float(I) + 0.5f) * E, X = float(I) * E;
			if (I > 0) Caja(X - 703, 260, 110, X - 697, 330, 230, 170, 200, 214);
			const uint64_t H = splitmix64(Semilla ^ uint64_t(I + 61633));
			if ((H >> 5) & 1) Caja(G - 725, 380, 50, G - 675, 410, 135, 60, 80, 120);
			else Caja(G - 725, 380, 50, G - 675, 410, 135, 150, 60, 70);
			Caja(G - 711, 384, 135, G - 689, 406, 162, 224, 184, 150);
			Caja(G - 760, 330, 70, G - 640, 375, 75, 140, 100, 64);
			Caja(G - 720, 340, 75, G - 680, 365, 90, 60, 60, 60);
			Caja(G - 725, 262, 240, G - 675, 266, 275, 30, 70, 140);
		}
		Caja(-150, 486, 290, 150, 498, 360, 30, 30, 30);
		Caja(-130, 484, 305, 130, 486, 345, 220, 40, 30);
		Caja(500, 490, 220, 650, 496, 245, 190, 30, 40);
		Caja(500, 490, 245, 650, 496, 295, 240, 190, 30);
		Caja(500, 490, 295, 650, 496, 320, 190, 30, 40);
		Caja(-798, -200, 120, -792, 100, 240, 170, 130, 90);
		for (const float Y0 : {-180.f, -110.f, -40.f, 30.f}) Caja(-792, Y0, 150, -790, Y0 + 50, 220, 246, 246, 240);
		Caja(200, -490, 0, 240, -460, 140, 200, 40, 40);
		for (const float Y0 : {-260.f, -130.f, 0.f})
			for (int32_t K = 0; K < 6; ++K)
			{
				// Chairs are centred at X - 450, from -450 to 0.
				const float X = 90.f * float(K);
				Caja(X - 472, Y0 - 22, 42, X - 428, Y0 + 22, 47, 90, 90, 96);
				Caja(X - 472, Y0 - 25, 47, X - 428, Y0 - 21, 90, 90, 90, 96);
				Caja(X - 453, Y0 - 3, 0, X - 447, Y0 + 3, 42, 60, 60, 60);
			}
		return R;
	}
}
