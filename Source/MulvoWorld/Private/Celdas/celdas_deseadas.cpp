/*
 * Works out which 1 km cells are wanted around a position and at what detail level.
 * celdas_deseadas converts millimetres and cm/s and calls celdas_alrededor, which returns a square
 * of cells ordered by distance from a point shifted ahead in the direction of travel.
 */
#include "Celdas/celdas_deseadas.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace mulvo::escena
{
	std::vector<CeldaAlrededor> celdas_alrededor(int64_t CeldaX, int64_t CeldaY, int64_t VelocidadX, int64_t VelocidadY, int64_t Altura,
	                                             int64_t AlcanceFino)
	{
		AlcanceFino = std::clamp<int64_t>(AlcanceFino, 0, 8);
		// Beyond a million km/h the reach is capped anyway; clamping keeps the products below from overflowing.
		VelocidadX = std::clamp<int64_t>(VelocidadX, -1000000, 1000000);
		VelocidadY = std::clamp<int64_t>(VelocidadY, -1000000, 1000000);
		const int64_t F = std::llabs(VelocidadX) + std::llabs(VelocidadY);
		const int64_t G = F * 12 / 3600; // km covered in 12 s
		// At rest the reach is 3, a square of 7 by 7 cells. Integer division means speed adds
		// nothing below 300 km/h.
		int64_t H = G + 3;
		if (Altura > 2000) H += (Altura - 2000) / 500;
		// The cap bounds the result to 97 by 97 cells.
		H = std::min<int64_t>(H, 48);
		H = std::max<int64_t>(H, 0);
		int64_t M = 0, L = 0;
		if (F >= 1)
		{
			// Shifts by half of G, shared between the axes by speed: 1200 km/h along X gives G = 4
			// and M = 2. Only the distances shift; the square stays centred on the given cell.
			M = VelocidadX * G / (2 * F);
			L = VelocidadY * G / (2 * F);
		}
		std::vector<CeldaAlrededor> R;
		R.reserve(size_t((2 * H + 1) * (2 * H + 1)));
		for (int64_t X = CeldaX - H; X <= CeldaX + H; ++X)
			for (int64_t Y = CeldaY - H; Y <= CeldaY + H; ++Y)
			{
				const int64_t D = std::max(std::llabs(X - (CeldaX + M)), std::llabs(Y - (CeldaY + L)));
				uint8_t Nivel = D <= AlcanceFino ? 0 : (D <= 8 ? 1 : (D <= 20 ? 2 : 3));
				// Above 2000 m each level gets one step coarser, so level 0 no longer occurs.
				if (Altura > 2000 && Nivel < 3) ++Nivel;
				R.push_back({X, Y, Nivel, D});
			}
		std::sort(R.begin(), R.end(), [](const CeldaAlrededor& A, const CeldaAlrededor& B) {
			// Ties are settled by X and Y, which makes the order fully determined although
			// std::sort is not stable.
			if (A.Distancia != B.Distancia) return A.Distancia < B.Distancia;
			if (A.X != B.X) return A.X < B.X;
			return A.Y < B.Y;
		});
		return R;
	}

	std::vector<Celda> celdas_deseadas(int64_t Xmm, int64_t Ymm, int64_t Zmm, int64_t VelocidadXcms, int64_t VelocidadYcms)
	{
		// 1 cm/s is 0.036 km/h.
		const int64_t Limite = INT64_MAX / 36;
		// Clamped before the multiplication by 36, which could otherwise overflow.
		VelocidadXcms = std::clamp(VelocidadXcms, -Limite, Limite);
		VelocidadYcms = std::clamp(VelocidadYcms, -Limite, Limite);
		const std::vector<CeldaAlrededor> A = celdas_alrededor(dividir_hacia_abajo(Xmm, 1000000), dividir_hacia_abajo(Ymm, 1000000),
		                                                       VelocidadXcms * 36 / 1000, VelocidadYcms * 36 / 1000, Zmm / 1000);
		std::vector<Celda> R;
		R.reserve(A.size());
		for (const CeldaAlrededor& C : A) R.push_back({C.X, C.Y, C.Nivel});
		return R;
	}

	uint64_t intercalar_bits(uint32_t V)
	{
		// Each step spreads the bits further until a zero sits between neighbours: binary 11
		// becomes 101.
		uint64_t X = V;
		X = (X | (X << 16)) & 0x0000FFFF0000FFFFull;
		X = (X | (X << 8)) & 0x00FF00FF00FF00FFull;
		X = (X | (X << 4)) & 0x0F0F0F0F0F0F0F0Full;
		X = (X | (X << 2)) & 0x3333333333333333ull;
		X = (X | (X << 1)) & 0x5555555555555555ull;
		return X;
	}

	uint64_t clave_z_de_celda(const Celda& C)
	{
		// Flipping the sign bit makes negative cells sort before positive ones: -1 becomes
		// 0x7FFFFFFF and 0 becomes 0x80000000.
		return intercalar_bits(uint32_t(uint64_t(C.X)) ^ 0x80000000u) | (intercalar_bits(uint32_t(uint64_t(C.Y)) ^ 0x80000000u) << 1);
	}

	bool es_celda_de_detalle(const Celda& C, int64_t JugadorX, int64_t JugadorY, const std::set<std::pair<int32_t, int32_t>>& CeldasDeDetalle)
	{
		if (C.Nivel == 0 && std::llabs(C.X - JugadorX) <= 1 && std::llabs(C.Y - JugadorY) <= 1) return true;
		// A listed cell qualifies whatever its level or distance.
		return CeldasDeDetalle.count({int32_t(C.X), int32_t(C.Y)}) != 0;
	}
}
