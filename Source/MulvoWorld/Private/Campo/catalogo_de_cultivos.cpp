/*
 * Holds the constant table of crops, one row each, and hands it out as a read-only view of fixed
 * size. A row has no index of its own, so its place in the table is the only number it has here.
 */
#include "Campo/cultivos.h"

namespace mulvo::escena
{
	namespace
	{
		// clang-format off
		// Clave, Nombre, group, base T, emergence, flowering, maturity, sowing from, to, lowest sowing T, Ymax, Ky,
		// Kc initial, mid, end, N, P2O5, K2O per t, legume, pH min, max, straw per t, years to bear, bud day, per cut.
		constexpr FichaDeCultivo Catalogo[NumCultivos] = {
			{"trigo-blando", "trigo blando", GrupoCereal, 0, 150, 1350, 2250, 288, 365, 5, 8, 1.05, 0.4, 1.15, 0.25, 28, 11, 22, 0, 6, 8.5, 1, 0, 0, 0},
			{"trigo-duro", "trigo duro", GrupoCereal, 0, 150, 1400, 2300, 305, 15, 5, 6, 1.05, 0.4, 1.15, 0.25, 30, 11, 20, 0, 6, 8.5, 1, 0, 0, 0},
			{"cebada", "cebada", GrupoCereal, 0, 140, 1200, 2000, 288, 45, 4, 7.5, 1, 0.3, 1.15, 0.25, 24, 10, 22, 0, 6, 8.8, 1, 0, 0, 0},
			{"avena", "avena", GrupoCereal, 0, 150, 1250, 2100, 288, 45, 4, 5.5, 1, 0.3, 1.15, 0.25, 25, 11, 25, 0, 5, 7.8, 1.2, 0, 0, 0},
			{"centeno", "centeno", GrupoCereal, 0, 140, 1200, 2050, 274, 334, 3, 5, 1, 0.3, 1.15, 0.25, 24, 11, 25, 0, 5, 7.8, 1.4, 0, 0, 0},
			{"maiz", "maiz", GrupoMaizArroz, 10, 90, 850, 1750, 91, 161, 12, 14, 1.25, 0.3, 1.2, 0.35, 24, 10, 22, 0, 5.8, 8.2, 1, 0, 0, 0},
			{"arroz", "arroz", GrupoMaizArroz, 10, 80, 950, 1750, 121, 156, 15, 9, 1.2, 1.05, 1.2, 0.9, 22, 10, 26, 0, 5, 8.3, 1, 0, 0, 0},
			{"girasol", "girasol", GrupoOleaginosa, 6, 120, 1050, 1800, 51, 135, 8, 3.2, 0.95, 0.35, 1, 0.35, 40, 17, 55, 0, 6, 8.3, 2, 0, 0, 0},
			{"colza", "colza", GrupoOleaginosa, 0, 150, 1300, 2150, 258, 304, 6, 4.5, 1, 0.35, 1, 0.35, 55, 25, 65, 0, 5.5, 8.2, 1.5, 0, 0, 0},
			{"garbanzo", "garbanzo", GrupoLegumbre, 0, 180, 1050, 1700, 15, 105, 5, 2, 0.9, 0.4, 1, 0.35, 50, 12, 30, 1, 6, 9, 1, 0, 0, 0},
			{"lenteja", "lenteja", GrupoLegumbre, 0, 170, 1000, 1650, 305, 74, 3, 1.8, 0.9, 0.4, 1.1, 0.3, 55, 12, 30, 1, 6, 8.6, 1, 0, 0, 0},
			{"alfalfa", "alfalfa", GrupoForraje, 5, 150, 500, 650, 60, 135, 8, 3, 1.1, 0.4, 0.95, 0.9, 27, 6, 25, 1, 6.5, 8.6, 0, 0, 0, 550},
			{"remolacha", "remolacha azucarera", GrupoIndustrial, 3, 150, 1500, 2700, 46, 120, 6, 110, 1, 0.35, 1.2, 0.7, 2.5, 1.2, 4.5, 0, 6.5, 8.3, 0, 0, 0, 0},
			{"patata", "patata", GrupoHortaliza, 7, 200, 650, 1500, 46, 151, 8, 50, 1.1, 0.5, 1.15, 0.75, 4, 1.6, 7, 0, 5, 7.5, 0, 0, 0, 0},
			{"algodon", "algodon", GrupoIndustrial, 15, 60, 700, 1450, 100, 140, 15, 4.5, 0.85, 0.35, 1.15, 0.6, 50, 20, 40, 0, 5.8, 8.3, 0, 0, 0, 0},
			{"tomate", "tomate de industria", GrupoHortaliza, 10, 60, 600, 1350, 74, 151, 13, 95, 1.05, 0.6, 1.15, 0.8, 2.8, 1, 4.5, 0, 5.8, 7.8, 0, 0, 0, 0},
			{"olivo", "olivo", GrupoLenoso, 10, 0, 900, 2900, 319, 74, 0, 6.5, 0.7, 0.65, 0.7, 0.7, 15, 4, 20, 0, 6, 8.6, 0, 4, 60, 0},
			{"vid", "vid", GrupoLenoso, 10, 0, 450, 1300, 319, 74, 0, 10, 0.85, 0.3, 0.7, 0.45, 6, 2.5, 8, 0, 5.5, 8.6, 0, 3, 90, 0},
			{"almendro", "almendro", GrupoLenoso, 4.5, 0, 300, 3000, 319, 74, 0, 2, 0.8, 0.4, 0.9, 0.65, 60, 20, 70, 0, 6.5, 8.6, 0, 3, 32, 0},
			{"pradera", "pradera", GrupoForraje, 5, 150, 450, 600, 60, 288, 6, 2.5, 1, 0.9, 1, 0.95, 25, 8, 30, 0, 5, 8, 0, 0, 0, 500},
		};
		// clang-format on
	}

	// The table has static storage, so the view stays valid for the whole run. Its length is part
	// of the type.
	std::span<const FichaDeCultivo, NumCultivos> catalogo_de_cultivos() { return std::span<const FichaDeCultivo, NumCultivos>(Catalogo); }
}
