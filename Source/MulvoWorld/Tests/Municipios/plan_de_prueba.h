/*
 * Builds repeatable towns and plans from arithmetic and a hash alone, without reading any terrain.
 * A town's key, the seed and the plot's position decide each plot, and the plots are then sorted
 * outwards into the plan. The same arguments therefore give the same plots in the same order.
 */
#pragma once
// Made-up towns and plans for the municipal tests and benchmarks: plots in
// rings around the centre, denser near it, some by the sea or a river, two
// regional roads leaving east and north. Header-only so the benchmarks can
// share it.
#include "Geo/azar.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <string>

namespace mulvo::escena::prueba
{
	inline Municipio municipio_de_prueba(int64_t ZonaX, int64_t ZonaY, int64_t Clase, uint8_t Tipo)
	{
		static constexpr int64_t Radios[4] = {2, 6, 14, 26};
		Municipio M;
		M.ZonaX = ZonaX;
		M.ZonaY = ZonaY;
		// Zones are 32 nodes wide, so the centre stays inside its zone: zone (-3, 8) gives node
		// (-85, 263).
		M.NodoX = ZonaX * 32 + 11;
		M.NodoY = ZonaY * 32 + 7;
		M.Clase = Clase;
		M.Puntuacion = 42000 + Clase * 1000;
		M.Radio = Radios[std::clamp<int64_t>(Clase, 0, 3)];
		M.Nombre = "Villaprueba " + std::to_string(ZonaX) + "," + std::to_string(ZonaY);
		M.Tipo = Tipo;
		return M;
	}

	// A plot made by hand at (X, Y) with its class and size.
	inline SolarDelPlan solar(int16_t X, int16_t Y, int32_t Capacidad = 40, int32_t Niveles = 4, uint8_t Clase = 3)
	{
		SolarDelPlan S;
		S.X = X;
		S.Y = Y;
		S.Clase = Clase;
		S.Capacidad = Capacidad;
		S.Niveles = Niveles;
		return S;
	}

	inline PlanMunicipal plan_de_prueba(const Municipio& M, uint64_t Semilla = 0x5131763178274552ull)
	{
		struct Rango
		{
			int32_t NivelMin, NivelMax, PorNivelMin, PorNivelMax;
		};
		// Indexed by plot class: storeys first, then capacity per storey.
		static constexpr Rango PorClase[5] = {{3, 6, 30, 80}, {5, 9, 40, 90}, {1, 2, 0, 0}, {1, 4, 8, 25}, {1, 2, 2, 6}};
		const uint64_t K = clave_de_municipio(M);
		const int64_t R = M.Radio;
		struct Candidato
		{
			int64_t Orden;
			SolarDelPlan S;
		};
		std::vector<Candidato> Candidatos;
		for (int64_t X = -R; X <= R; ++X)
		{
			for (int64_t Y = -R; Y <= R; ++Y)
			{
				// Y is cut to 32 bits because a negative one would otherwise fill the upper half
				// with ones and disturb X. The fields below draw on different shifts of H.
				const uint64_t H = mezcla64(K ^ Semilla ^ (como_u64(X) << 32) ^ (como_u64(Y) & 0xFFFFFFFFu));
				// The centre plot is always kept.
				if (H % 17 == 0 && (X != 0 || Y != 0)) continue;   // sea or a steep slope
				const int64_t D = std::max(std::abs(X), std::abs(Y));
				uint8_t Clase;
				if (M.Clase >= 2 && 2 * D > R && (H >> 8) % 7 == 0) Clase = 2;
				else
				{
					// Shifting the distance by -1, 0 or 1 frays the class borders: at distance 4 a
					// plot may count as 3 and get class 0. Small towns then raise the low classes,
					// to 3 or to 1.
					const int64_t Dp = D + int64_t((H >> 12) % 3) - 1;
					Clase = Dp <= 3 ? 0 : Dp <= 10 ? 1 : Dp <= 20 ? 3 : 4;
					if (M.Clase == 0) Clase = std::max<uint8_t>(Clase, 3);
					if (M.Clase == 1) Clase = std::max<uint8_t>(Clase, 1);
				}
				const Rango& Rg = PorClase[Clase];
				SolarDelPlan S;
				S.X = int16_t(X);
				S.Y = int16_t(Y);
				S.Clase = Clase;
				S.Niveles = Rg.NivelMin + int32_t((H >> 20) % uint64_t(Rg.NivelMax - Rg.NivelMin + 1));
				S.Capacidad = Clase == 2 ? 0 : S.Niveles * (Rg.PorNivelMin + int32_t((H >> 28) % uint64_t(Rg.PorNivelMax - Rg.PorNivelMin + 1)));
				S.Costera = (H >> 36) % 23 == 0 ? 1 : 0;
				S.Inundable = (H >> 40) % 31 == 0 ? 1 : 0;
				// The road plots follow +x and +y from distance 2, matching the exits at angles 0
				// and pi / 2 below.
				S.Fija = ((Y == 0 && X >= 2) || (X == 0 && Y >= 2)) ? 1 : 0;
				// The hash adds at most 299 x 3 = 897, less than the 1000 between rings, so plots
				// are shuffled within a ring but never across: ring 2 spans 2000 to 2897.
				Candidatos.push_back({D * 1000 + int64_t((H >> 44) % 300) * 3, S});
			}
		}
		// Ties keep the order of the loops, so a plot's index is the same on every run.
		std::stable_sort(Candidatos.begin(), Candidatos.end(), [](const Candidato& A, const Candidato& B) { return A.Orden < B.Orden; });
		PlanMunicipal P;
		for (const Candidato& C : Candidatos)
		{
			P.Solares.push_back(C.S);
			P.CapacidadTotal += C.S.Capacidad;
		}
		P.Salidas = {{0.0, 1}, {std::numbers::pi / 2, 2}};
		return P;
	}
}
