/*
 * Scatters objects over the samples within four steps of the scene's start. The amounts come from
 * the climate of each sample, and the positions from hashes of its global indices and the seed,
 * with no random state kept. The same model and seed therefore give the same list in the same
 * order.
 */
#include "Celdas/objetos_del_entorno.h"

#include "Geo/aritmetica.h"

#include <array>

namespace mulvo::escena
{
	namespace
	{
		constexpr int64_t Paso = 62500;
		constexpr uint64_t G = GoldenGamma;

		uint64_t fin(uint64_t Z) { return mezclar_splitmix(Z); }

		// Rocks, trees and bushes of a sample by its ground class.
		std::array<int32_t, 3> cuantos_por_clase(uint8_t Clase)
		{
			switch (Clase)
			{
			case 1: case 2: return {5, 1, 2};
			case 3: return {2, 8, 3};
			case 4: return {4, 1, 2};
			case 5: case 7: return {3, 4, 5};
			case 6: case 8: return {1, 10, 4};
			case 9: return {4, 8, 5};
			default: return {2, 4, 3};
			}
		}
	}

	std::vector<ObjetoDelEntorno> objetos_del_entorno(const ModeloDeEscena& M, uint64_t Semilla)
	{
		std::vector<ObjetoDelEntorno> R;
		constexpr int32_t L = ModeloDeEscena::Lado;
		// A model that has not been assembled yields an empty list, which also keeps the indexing
		// below in bounds.
		if (M.Vertices.size() != size_t(L) * L) return R;
		// Points sit mid-square, so floor division recovers the global sample index of the start.
		const int64_t Hx = div_piso(M.Inicio.X, Paso), Hy = div_piso(M.Inicio.Y, Paso);
		const int64_t X0 = (M.CeldaX - 1) * 16, Y0 = (M.CeldaY - 1) * 16; // global sample of grid row and column 0
		int32_t Ordinal = 0;
		const auto Anadir = [&](uint8_t Tipo, int64_t X, int64_t Y, int64_t Z, uint8_t Clase) {
			const double Dx = double(X - M.Inicio.X), Dy = double(Y - M.Inicio.Y);
			// Keeps a circle of radius 14000 around the start clear, since 14000 squared is
			// 196000000. A skipped object uses up no ordinal, so the numbers stay consecutive.
			if (Dx * Dx + Dy * Dy < 196000000.0) return;
			R.push_back({Tipo, X, Y, Z, Ordinal++, Clase});
		};
		for (int64_t Gx = Hx - 4; Gx <= Hx + 4; ++Gx)
			for (int64_t Gy = Hy - 4; Gy <= Hy + 4; ++Gy)
			{
				const int64_t F = Gx - X0, C = Gy - Y0;
				if (F < 0 || C < 0 || F >= L || C >= L) continue;
				const MuestraDeTerreno& V = M.Vertices[size_t(F * L + C)];
				const int64_t Cx = Paso * Gx + 31250, Cy = Paso * Gy + 31250;
				// Vertex heights are relative to the model's origin; objects carry global ones.
				const int64_t Z = M.Origen.Z + V.Z;
				const uint64_t H = fin((uint64_t(Gx) + 1) * G) ^ fin(uint64_t(Gy) + 0x9e3779b9fe94f82aull);
				if (V.Via != TerrenoDeVia::Natural)
				{
					static constexpr uint64_t S[3] = {0xcb05b089a90df05cull, 0x16258711580f07b8ull, 0xcdd6e5ddd8f5040bull};
					for (const uint64_t Sal : S)
					{
						const uint64_t Vv = fin((H ^ Semilla ^ Sal) + G);
						// The remainder minus 29250 lies between -29250 and 29250, so the object
						// stays at least 2000 inside its square, whose half side is 31250.
						Anadir(3, Cx + int64_t(Vv % 58501) - 29250, Cy + int64_t((Vv >> 20) % 58501) - 29250, Z, V.Clima);
					}
					continue;
				}
				const std::array<int32_t, 3> Cuantos = cuantos_por_clase(V.Clima);
				for (uint8_t K = 0; K < 3; ++K)
					for (int32_t J = 0; J < Cuantos[K]; ++J)
					{
						// Kind and number share one salt, with 16 places for each kind. The
						// largest count is 10; beyond 16, item 16 of kind 0 would repeat the salt
						// of item 0 of kind 1.
						const uint64_t Vv = fin((H ^ fin(42405 + 16 * uint64_t(K) + uint64_t(J) + G) ^ Semilla) + G);
						Anadir(K, Cx + int64_t(Vv % 56501) - 28250, Cy + int64_t((Vv >> 20) % 56501) - 28250, Z, V.Clima);
					}
			}
		return R;
	}
}
