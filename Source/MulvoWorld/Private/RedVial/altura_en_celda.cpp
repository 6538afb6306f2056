/*
 * Reads height, biome, terrain and slope at a point from the cell's sample grid. With too few
 * samples or a point outside the grid, the result comes back without Encontrada set.
 */
#include "RedVial/altura_en_celda.h"

#include <algorithm>
#include <cstdlib>

namespace mulvo::escena
{
	AlturaEnCelda altura_en_celda(const MallaCelda& Celda, std::int64_t X, std::int64_t Y)
	{
		AlturaEnCelda R;
		std::int64_t Paso, Lado;
		if (Celda.Subdivision >= 2)
		{
			Paso = 62500 / Celda.Subdivision;
			Lado = 16 * std::int64_t(Celda.Subdivision) + 1;
		}
		else
		{
			static constexpr std::int64_t Pasos[4] = {1, 2, 4, 8};
			// Level 2 gives steps of 250000 and 5 samples a side; a subdivision of 4 gives 15625
			// and 65.
			const std::int64_t S = Pasos[std::min<int>(Celda.Nivel, 3)];
			Paso = 62500 * S;
			Lado = 16 / S + 1;
		}
		if (std::int64_t(Celda.Muestras.size()) < Lado * Lado) return R;
		const MuestraDeTerreno& O = Celda.Muestras[0];
		const std::int64_t Dx = X - O.X, Dy = Y - O.Y;
		const std::int64_t Fin = Paso * (Lado - 1);
		if (Dx < 0 || Dy < 0 || Dx > Fin || Dy > Fin) return R;
		// A point on the far edge uses the last square, so Ix + 1 stays inside the grid.
		const std::int64_t Ix = std::min(Dx / Paso, Lado - 2), Iy = std::min(Dy / Paso, Lado - 2);
		const std::int64_t A = Dx - Ix * Paso, B = Dy - Iy * Paso;
		auto Nodo = [&](std::int64_t I, std::int64_t J) -> const MuestraDeTerreno& { return Celda.Muestras[size_t(I * Lado + J)]; };
		const std::int64_t Z00 = Nodo(Ix, Iy).Z, Z10 = Nodo(Ix + 1, Iy).Z, Z01 = Nodo(Ix, Iy + 1).Z, Z11 = Nodo(Ix + 1, Iy + 1).Z;
		std::int64_t Gx, Gy;
		// Each square splits along the diagonal from Z10 to Z01, and the weights add up to Paso.
		if (A + B > Paso)
		{
			R.Altura = std::int32_t(((A + B - Paso) * Z11 + (Paso - A) * Z01 + (Paso - B) * Z10) / Paso);
			Gx = Z11 - Z01;
			Gy = Z11 - Z10;
		}
		else
		{
			R.Altura = std::int32_t(((Paso - A - B) * Z00 + B * Z01 + A * Z10) / Paso);
			Gx = Z10 - Z00;
			Gy = Z01 - Z00;
		}
		const NodoDeTerreno Cercana{Nodo(2 * A < Paso ? Ix : Ix + 1, 2 * B < Paso ? Iy : Iy + 1)};
		R.Encontrada = 1;
		R.Bioma = Cercana.Bioma();
		R.Terreno = static_cast<std::uint8_t>(Cercana.Terreno());
		// Per mille along the steeper axis: a rise of 30000 over 62500 gives 480.
		R.Pendiente = std::max(std::llabs(Gx), std::llabs(Gy)) * 1000 / Paso;
		return R;
	}
}
