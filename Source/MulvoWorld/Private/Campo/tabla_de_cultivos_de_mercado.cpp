/*
 * Holds a compile-time table of market crops and hands it out through one read-only accessor. Rows
 * are filled by position, so a value's column alone decides which field of CultivoDeMercado it
 * sets, and two swapped numbers can still compile.
 */
#include "Campo/cultivos_de_mercado.h"

namespace mulvo::escena
{
	namespace
	{
		// clang-format off
		constexpr CultivoDeMercado Cultivos[NumCultivosDeMercado] = {
			{"trigo duro", 0, 0, 10, 200, 30, 1800, 0, 3, 2800, 3400, 0, "silo de la cooperativa y harinera"},
			{"cebada", 0, 0, 10, 190, 30, 1600, 0, 3, 2400, 3500, 0, "fabrica de piensos"},
			{"almendro", 0, 1, 7, 0, 40, 300, 0, 12, 45000, 5800, 0, "cooperativa y descascaradora"},
			{"olivo", 0, 1, 10, 0, 60, 2000, 0, 15, 4500, 1150, 0, "almazara"},
			{"limonero", 1, 1, 9, 0, 180, 30000, 6000, 60, 3500, 290, 0, "almacen de citricos y exportacion"},
			{"naranjo", 1, 1, 10, 0, 150, 28000, 6000, 55, 3000, 470, 0, "almacen de citricos y exportacion"},
			{"lechuga", 1, 0, 8, 80, 25, 35000, 3000, 60, 3000, 150, 0, "almacen hortofruticola y exportacion"},
			{"tomate", 1, 0, 2, 120, 70, 60000, 5000, 120, 4000, 180, 0, "conservera y mercado"},
			{"pimiento de bola", 1, 0, 3, 150, 45, 25000, 5500, 90, 3500, 280, 0, "secadero de pimenton"},
			{"melon", 1, 0, 2, 110, 40, 30000, 4500, 70, 2500, 340, 0, "mercado"},
			{"alcachofa", 1, 0, 7, 100, 150, 15000, 7000, 110, 6000, 470, 0, "conservera"},
			{"uva de mesa", 1, 1, 7, 0, 60, 20000, 5000, 150, 7000, 690, 0, "exportacion"},
		};
		// clang-format on
	}

	// The span views static storage, so it stays valid for the whole run and copies nothing. More
	// rows than NumCultivosDeMercado do not compile, while fewer leave the tail filled with
	// defaults.
	std::span<const CultivoDeMercado, NumCultivosDeMercado> cultivos_de_mercado() { return std::span<const CultivoDeMercado, NumCultivosDeMercado>(Cultivos); }
}
