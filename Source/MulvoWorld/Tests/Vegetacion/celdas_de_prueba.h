#pragma once
// Cell records for the ground and vegetation tests and benchmarks: a coarse
// cell from the region's own sample heights and climate (waters cut in, no
// roads), and synthetic cells with heights and zones of the test's choosing.
#include "Geo/coordenada_global.h"
#include "Terreno/aguas.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Terreno/suelo_de_celda.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace mulvo::prueba
{
	using namespace mulvo::escena;

	// A dry temperate stretch of the region, some 240 m up.
	inline constexpr std::int64_t CeldaDeTierraX = -1100;
	inline constexpr std::int64_t CeldaDeTierraY = 1435;
	inline const mulvo::GlobalCoord OrigenDeTierra{-1100000000, 1430000000, 0};

	// Samples (n x n, a along x outer) and the triangles of the grid.
	inline MallaCelda celda_sintetica(std::int64_t X, std::int64_t Y, const mulvo::GlobalCoord& O, std::uint8_t Nivel,
	                                  std::int32_t Subdivision, const std::function<std::int32_t(std::int64_t, std::int64_t)>& Altura,
	                                  const std::function<std::uint8_t(std::int64_t, std::int64_t)>& Zona)
	{
		MallaCelda M;
		M.CeldaX = X;
		M.CeldaY = Y;
		M.Nivel = Nivel;
		M.Subdivision = Subdivision;
		const std::int64_t Paso = Subdivision >= 2 ? 1 : (std::int64_t(1) << Nivel);
		const std::int64_t N = Subdivision >= 2 ? 16 * Subdivision + 1 : 16 / Paso + 1;
		const std::int64_t L = Subdivision >= 2 ? 62500 / Subdivision : 62500 * Paso;
		for (std::int64_t A = 0; A < N; ++A)
			for (std::int64_t B = 0; B < N; ++B)
			{
				MuestraDeTerreno S;
				S.X = std::int32_t(X * 1000000 + 31250 + A * L - O.X);
				S.Y = std::int32_t(Y * 1000000 + 31250 + B * L - O.Y);
				S.Z = Altura(A, B);
				S.Clima = Zona(A, B);
				M.Muestras.push_back(S);
			}
		for (std::int64_t A = 0; A + 1 < N; ++A)
			for (std::int64_t B = 0; B + 1 < N; ++B)
			{
				const std::uint32_t K = std::uint32_t(A * N + B), Nn = std::uint32_t(N);
				M.Indices.insert(M.Indices.end(), {K, K + 1, K + Nn, K + Nn, K + 1, K + Nn + 1});
			}
		return M;
	}

	// A cell of the region at a coarse level: the 62.5 m sample heights, thinned by the level's step.
	inline MallaCelda celda_gruesa(std::int64_t X, std::int64_t Y, const mulvo::GlobalCoord& O, std::uint8_t Nivel)
	{
		const std::int64_t Paso = std::int64_t(1) << Nivel;
		auto Global = [&](std::int64_t A, std::int64_t B, std::int64_t& Gx, std::int64_t& Gy) {
			Gx = X * 1000000 + 31250 + A * Paso * 62500;
			Gy = Y * 1000000 + 31250 + B * Paso * 62500;
		};
		return celda_sintetica(
			X, Y, O, Nivel, 1,
			[&](std::int64_t A, std::int64_t B) {
				std::int64_t Gx, Gy;
				Global(A, B, Gx, Gy);
				SueloConAguas W;
				suelo_con_aguas(W, Gx, Gy, double(altura_de_muestra(16 * X + A * Paso, 16 * Y + B * Paso)), true, 46875.0);
				return std::int32_t(std::llround(W.Altura) - O.Z);
			},
			[&](std::int64_t A, std::int64_t B) {
				std::int64_t Gx, Gy;
				Global(A, B, Gx, Gy);
				return zona_climatica(div_piso(Gx, 1000000), div_piso(Gy, 1000000));
			});
	}
}
