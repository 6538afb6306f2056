/*
 * Keeps a constant table of five crop rotations for each agrarian zone and hands out one zone's
 * five as a view.
 */
#include "Campo/cultivo_de_finca.h"

namespace mulvo::escena
{
	namespace
	{
		// clang-format off
		constexpr RotacionDeZona Rotaciones[NumZonasAgrarias][5] = {
			{
				{55, FincaDeLaborArable, 0, {"trigo-blando", "cebada", "girasol", "cebada"}, 4},
				{20, FincaDeLaborArable, 0, {"cebada", "lenteja", "trigo-blando", ""}, 4},
				{10, FincaDeLaborArable, 1, {"maiz", "trigo-blando", "remolacha", "patata"}, 4},
				{12, FincaVinedo, 0, {"vid"}, 1},
				{3, FincaAlmendral, 0, {"almendro"}, 1},
			},
			{
				{35, FincaDeLaborArable, 0, {"trigo-duro", "girasol", "trigo-duro", "garbanzo"}, 4},
				{40, FincaOlivar, 0, {"olivo"}, 1},
				{15, FincaDeLaborArable, 1, {"algodon", "trigo-duro", "maiz", "tomate"}, 4},
				{7, FincaDeLaborArable, 0, {"trigo-blando", "girasol"}, 3},
				{3, FincaVinedo, 0, {"vid"}, 1},
			},
			{
				{40, FincaDeLaborArable, 1, {"maiz", "trigo-blando", "maiz", "tomate"}, 4},
				{25, FincaDeLaborArable, 1, {"alfalfa", "alfalfa", "alfalfa", "maiz"}, 4},
				{20, FincaDeLaborArable, 0, {"cebada", "trigo-blando", "colza", "cebada"}, 4},
				{10, FincaAlmendral, 0, {"almendro"}, 1},
				{5, FincaVinedo, 0, {"vid"}, 1},
			},
			{
				{30, FincaDeLaborArable, 1, {"patata", "tomate", "patata", "tomate"}, 4},
				{25, FincaAlmendral, 0, {"almendro"}, 1},
				{20, FincaOlivar, 0, {"olivo"}, 1},
				{15, FincaVinedo, 0, {"vid"}, 1},
				{10, FincaDeLaborArable, 1, {"arroz", "arroz", "arroz", "arroz"}, 4},
			},
			{
				{65, FincaPrado, 0, {"pradera"}, 1},
				{20, FincaDeLaborArable, 0, {"maiz", "pradera", "pradera", "maiz"}, 4},
				{10, FincaDeLaborArable, 0, {"patata", "avena"}, 2},
				{5, FincaVinedo, 0, {"vid"}, 1},
				{0, FincaDeLaborArable, 0, {"centeno"}, 1},
			},
			{
				{45, FincaPrado, 0, {"pradera"}, 1},
				{35, FincaDeLaborArable, 0, {"cebada", "avena", "", "cebada"}, 4},
				{10, FincaOlivar, 0, {"olivo"}, 1},
				{7, FincaVinedo, 0, {"vid"}, 1},
				{3, FincaDeLaborArable, 1, {"tomate", "maiz", "tomate", "maiz"}, 4},
			},
			{
				{40, FincaPrado, 0, {"pradera"}, 1},
				{35, FincaDeLaborArable, 0, {"centeno", "patata", "centeno", ""}, 4},
				{15, FincaDeLaborArable, 0, {"cebada", "avena"}, 3},
				{10, FincaDeLaborArable, 0, {"patata", "centeno"}, 2},
				{0, FincaPrado, 0, {"pradera"}, 1},
			},
		};
		// clang-format on
	}

	// The first figures of a zone's five rows add up to 100, for example 65, 20, 10, 5 and 0, so
	// raising one means lowering another. A zone that needs fewer than five rotations fills the
	// remaining row with a 0, because the span's length is fixed at five.
	std::span<const RotacionDeZona, 5> rotaciones_de_zona(std::uint8_t Zona)
	{
		// A zone number at or above NumZonasAgrarias falls back to the first zone instead of
		// reading past the table. The span points into the constant table, so nothing is copied
		// and it stays valid for the whole run of the program.
		return std::span<const RotacionDeZona, 5>(Rotaciones[Zona < NumZonasAgrarias ? Zona : 0]);
	}
}
