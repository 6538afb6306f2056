#include "Plantas/plantas_de_celda.h"

#include "Terreno/ruido.h"
#include "Plantas/plantas_de_muestra.h"

#include <algorithm>
#include <cstdlib>

namespace mulvo::escena
{
	FichaDeVegetacion ficha_de_vegetacion(std::uint8_t Zona)
	{
		// Broadleaf, conifer, shrub, rock; ground-cover density; clearing threshold.
		static constexpr FichaDeVegetacion CoberturaPorClima[10] = {
			{{0, 0, 0, 0}, 0, 0},                     // oceano
			{{0, 1500, 1200, 6000}, 30000, 150},      // alpino
			{{0, 700, 3500, 3500}, 50000, 80},        // tundra
			{{1500, 14000, 5000, 1800}, 90000, 700},  // taiga
			{{0, 0, 1200, 3500}, 6000, 30},           // desierto
			{{500, 300, 5000, 1800}, 110000, 120},    // estepa
			{{14000, 0, 12000, 500}, 150000, 850},    // selva
			{{2200, 0, 4500, 1200}, 140000, 220},     // sabana
			{{12000, 2500, 10000, 700}, 170000, 700}, // bosque humedo
			{{9000, 2500, 9000, 1200}, 150000, 450},  // templado
		};
		return Zona <= 9 ? CoberturaPorClima[Zona] : FichaDeVegetacion{};
	}

	std::int64_t aclarado_de_muestra(std::uint64_t Semilla, std::int64_t X, std::int64_t Y, std::int64_t Cobertura)
	{
		// Where the mixed noise rises above the threshold of the cover, forest closes.
		static constexpr std::int64_t UmbralDeCobertura[9][2] = {{0, 1000}, {30, 800}, {120, 700}, {290, 600}, {500, 500},
		                                             {710, 400}, {880, 300}, {970, 200}, {1000, 0}};
		const std::int64_t C = std::clamp<std::int64_t>(Cobertura, 0, 1000);
		std::int64_t Umbral = 0;
		for (int I = 1; I < 9; ++I)
			if (UmbralDeCobertura[I][0] >= C)
			{
				const std::int64_t X0 = UmbralDeCobertura[I - 1][0], Y0 = UmbralDeCobertura[I - 1][1], X1 = UmbralDeCobertura[I][0], Y1 = UmbralDeCobertura[I][1];
				Umbral = Y0 + (Y1 - Y0) * (C - X0) / (X1 - X0);
				break;
			}
		const std::int64_t A = ruido_de_valor(Semilla ^ 0x2B0DULL, X, Y, 2), B = ruido_de_valor(Semilla, X, Y, 5);
		const std::int64_t Mezcla = (300 * A + 700 * B) / 1000;
		return std::clamp<std::int64_t>((Mezcla - Umbral) * 1000 / 120 + 500, 0, 1000);
	}

	std::vector<PlantaColocada> plantas_de_celda(const MallaCelda& Celda, std::uint64_t Semilla, const std::vector<Claro>& Claros,
	                                             const std::vector<EjeVia>& Ejes)
	{
		std::vector<PlantaColocada> Plantas;
		if (Celda.Muestras.empty() || Celda.Nivel >= 4) return Plantas;
		std::int64_t N, L;
		if (Celda.Subdivision < 2)
		{
			static constexpr std::int64_t Pasos[4] = {1, 2, 4, 8};
			const std::int64_t S = Pasos[Celda.Nivel];
			N = 16 / S + 1;
			L = S * 62500;
		}
		else
		{
			N = std::int64_t(Celda.Subdivision) * 16 + 1;
			L = 62500 / Celda.Subdivision;
		}
		// Acceptance per mille of kinds 0 to 3 by detail level: far cells keep fewer, larger plants.
		static constexpr std::int64_t Aceptacion[4][4] = {{1000, 1000, 1000, 1000}, {650, 650, 0, 150}, {300, 300, 0, 0}, {0, 0, 0, 0}};
		const MuestraDeTerreno& S0 = Celda.Muestras[0];
		const bool bLegible = std::int64_t(Celda.Muestras.size()) >= N * N;
		auto Z = [&](std::int64_t A, std::int64_t B) { return std::int64_t(Celda.Muestras[size_t(A * N + B)].Z); };
		for (std::int64_t Ix = 0; Ix < 16; ++Ix)
			for (std::int64_t Iy = 0; Iy < 16; ++Iy)
			{
				const std::int64_t EsquinaX = S0.X + Ix * 62500, EsquinaY = S0.Y + Iy * 62500;
				const std::int64_t E = 16 * Celda.CeldaX + Ix, C = 16 * Celda.CeldaY + Iy;
				// The ground at the square's centre: its zone and its slope.
				const std::int64_t U = Ix * 62500 + 31250, V = Iy * 62500 + 31250;
				std::uint8_t Zona = 0;
				std::int64_t Pendiente = 0;
				if (bLegible && U <= L * (N - 1) && V <= L * (N - 1))
				{
					const std::int64_t A = std::min(U / L, N - 2), B = std::min(V / L, N - 2);
					const std::int64_t Ru = U - A * L, Rv = V - B * L;
					std::int64_t Dx, Dy;
					if (Ru + Rv > L)
					{
						Dx = Z(A + 1, B + 1) - Z(A, B + 1);
						Dy = Z(A + 1, B + 1) - Z(A + 1, B);
					}
					else
					{
						Dx = Z(A + 1, B) - Z(A, B);
						Dy = Z(A, B + 1) - Z(A, B);
					}
					Pendiente = std::max(std::llabs(Dx), std::llabs(Dy)) * 1000 / L;
					Zona = Celda.Muestras[size_t((2 * Ru >= L ? A + 1 : A) * N + (2 * Rv >= L ? B + 1 : B))].Clima;
				}
				const FichaDeVegetacion Ficha = ficha_de_vegetacion(Zona);
				const std::int64_t G = aclarado_de_muestra(Semilla, E, C, Ficha.UmbralDeClaros);
				// The square's candidates test only the axes within reach of it (half its diagonal from
				// its centre), taken at its first candidate: the same answers as every axis of the cell.
				std::vector<EjeVia> Cerca;
				bool bCerca = false;
				for (int J = 0; J < 4; ++J)
				{
					const std::int64_t Base = Ficha.Base[J];
					std::int64_t Cuenta;
					if (J <= 1) Cuenta = Base * (G * 940 / 1000 + 60) / 1000; // forest where closed, 6 % in the open
					else if (J == 2)
					{
						const std::int64_t H = G <= 500 ? G : 1000 - G; // shrubs peak on the forest edge
						Cuenta = Base * (H * 700 / 500 + 300) / 1000;
					}
					else Cuenta = Pendiente > 600 ? 2 * Base : Base;
					const std::uint64_t P = mezcla_de_tres(Semilla, E, C, 4096 + J);
					const std::int64_t Numero = Cuenta / 1000 + (std::int64_t(P % 1000) < Cuenta % 1000 ? 1 : 0);
					const std::int64_t W = Aceptacion[Celda.Nivel][J];
					for (std::int64_t K = 0; K < Numero; ++K)
					{
						const std::uint64_t H = mezcla_de_tres(Semilla, E, C, 64 * J + K);
						// Dropped before the costlier site test when the level does not keep it.
						if (std::int64_t(((H >> 56) * 1000) >> 8) >= W) continue;
						PlantaColocada Candidata;
						const std::int64_t X = EsquinaX + std::int64_t(H % 62500), Y = EsquinaY + std::int64_t((H >> 20) % 62500);
						if (!bCerca)
						{
							Cerca = ejes_para_plantas(Ejes, double(EsquinaX + 31250), double(EsquinaY + 31250), 44195.0);
							bCerca = true;
						}
						if (sitio_libre_para_planta(Celda, std::uint8_t(J), H, X, Y, Claros, Cerca, Candidata)) Plantas.push_back(Candidata);
					}
				}
			}
		return Plantas;
	}
}
