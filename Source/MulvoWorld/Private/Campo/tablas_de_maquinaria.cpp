/*
 * Keeps two constant tables, one of machines and one of implements, and gives access to them as
 * whole spans or row by row through a checked index. Nothing is built or changed at run time, so
 * spans and row pointers stay valid for the life of the program and the caller must not free them.
 * A row number is simply a position in its table, so inserting or reordering rows changes what an
 * index held elsewhere refers to. The traction code takes a row of each kind as its input.
 */
#include "Campo/maquinaria.h"

namespace mulvo::escena
{
	namespace
	{
		// Short aliases keep each row on one line. The braces in a row list its work places, and
		// the number after them repeats how many there are: {C, A, R} goes with 3, and an empty
		// list with 0. Change both together. Each machine that is driven from a seat lists C
		// first; the two worked on foot, the mule team and the two-wheeled tractor, list Pie
		// alone.
		constexpr PlazaEnMaquina C = PlazaConductor, A = PlazaAcompanante, P = PlazaPlataforma, T = PlazaTolva, Pie = PlazaAPie,
		                         R = PlazaRemolque;

		// clang-format off
		constexpr ModeloDeMaquina Maquinas[] = {
			{"yunta-de-mulas", "yunta de mulas", 11, MaquinaYunta, 1900, 1975, 1.2, 900, 0, 0, 0, 0, 0, 4, {Pie}, 1},
			{"caldera-35", "CALDERA semidiesel 35", 0, MaquinaTractor, 1950, 1963, 26, 3100, 0, 0, 0, 0, 60, 18, {C}, 1},
			{"motocultor-9", "motocultor de 12 CV", 10, MaquinaMotocultor, 1960, 2030, 9, 400, 0, 0, 0, 0, 7, 12, {Pie}, 1},
			{"ebria-160", "EBRIA 160", 1, MaquinaTractor, 1966, 1977, 41, 2400, 0, 0, 0, 0, 60, 25, {C}, 1},
			{"barrera-545", "BARRERA 545", 2, MaquinaTractor, 1963, 1978, 40, 2600, 0, 0, 0, 0, 65, 26, {C}, 1},
			{"roja-135", "ROJA 135", 3, MaquinaTractor, 1965, 1980, 33, 1800, 0, 0, 0, 0, 45, 25, {C}, 1},
			{"oruga-d4", "oruga de cadenas de 75 CV", 4, MaquinaOruga, 1960, 1990, 55, 7000, 1, 0, 0, 0, 150, 9, {C}, 1},
			{"verdeal-2035", "VERDEAL 2035", 4, MaquinaTractor, 1971, 1981, 37, 2500, 0, 0, 0, 0, 68, 26, {C}, 1},
			{"ebria-6100", "EBRIA 6100", 1, MaquinaTractor, 1980, 1990, 74, 4300, 1, 1, 0, 0, 120, 30, {C, A}, 2},
			{"verdeal-3350", "VERDEAL 3350", 4, MaquinaTractor, 1987, 1994, 74, 4900, 1, 1, 0, 0, 140, 30, {C, A}, 2},
			{"roja-6170", "ROJA 6170", 3, MaquinaTractor, 1994, 2003, 85, 5200, 1, 1, 0, 0, 200, 40, {C, A}, 2},
			{"estrechas-70", "ESTRECHAS 70", 9, MaquinaTractorEstrecho, 1995, 2030, 50, 2300, 1, 0, 0, 0, 55, 30, {C}, 1},
			{"azulia-tm150", "AZULIA TM 150", 5, MaquinaTractor, 2000, 2008, 110, 6600, 1, 1, 0, 0, 280, 40, {C, A}, 2},
			{"pradena-150", "PRADENA Agro 150", 6, MaquinaTractor, 2005, 2015, 110, 6900, 1, 1, 0, 0, 300, 40, {C, A}, 2},
			{"verdeal-6r", "VERDEAL 6R 175", 4, MaquinaTractor, 2012, 2030, 129, 7800, 1, 1, 0, 0, 330, 50, {C, A}, 2},
			{"fendra-939", "FENDRA 939", 8, MaquinaTractor, 2011, 2030, 287, 11200, 1, 1, 0, 0, 800, 60, {C, A}, 2},
			{"cosechas-matador", "COSECHAS Matador", 7, MaquinaCosechadora, 1960, 1975, 60, 5800, 0, 0, 3, 1.8, 120, 20, {C, R}, 2},
			{"cosechas-dominador", "COSECHAS Dominador 106", 7, MaquinaCosechadora, 1975, 1992, 110, 9500, 0, 1, 4.5, 5, 300, 20, {C, A, R}, 3},
			{"azulia-tx", "AZULIA TX 66", 5, MaquinaCosechadora, 1990, 2005, 190, 13000, 0, 1, 6, 8, 500, 25, {C, A, R}, 3},
			{"cosechas-lexio", "COSECHAS Lexio 760", 7, MaquinaCosechadora, 2006, 2030, 350, 17500, 1, 1, 9, 12.5, 800, 30, {C, A, R}, 3},
			{"cosechas-picadora", "COSECHAS Jagua 870", 7, MaquinaPicadora, 2000, 2030, 430, 15500, 1, 1, 7.5, 0, 1000, 40, {C, A, R}, 3},
			{"vendimiadora", "vendimiadora autopropulsada", 5, MaquinaVendimiadora, 1990, 2030, 120, 9000, 1, 1, 0, 3, 250, 25, {C, R}, 2},
			{"remolachera", "arrancadora autopropulsada de seis surcos", 4, MaquinaRemolachera, 2000, 2030, 440, 26000, 1, 1, 2.7, 40, 1200, 25, {C, R}, 2},
			{"telescopica", "carretilla telescopica de 7 m", 3, MaquinaTelescopica, 1995, 2030, 75, 7500, 1, 1, 0, 0, 140, 40, {C}, 1},
		};

		// Implements follow the same convention for places and their count, and the same place may
		// appear twice, as with the two people on foot at the trunk shaker. The third value is not
		// unique: rastra and rodillo share 5, and remolque-8 and carro share 22, so it cannot
		// serve to find a row. The leading text is different in each row. The array has no written
		// size, so a new row at the end is picked up by the accessors without further edits.
		constexpr ModeloDeApero Aperos[] = {
			{"rastra", "rastra de mulas", 5, 11, 1900, 1975, 1.5, 60, 0.5, 3.5, 0.75, 0, LaborGradear, 1, {Pie}, 1},
			{"arado-romano", "arado romano", 0, 10, 1900, 1975, 0.25, 30, 4, 3, 0.7, 0, LaborAlzar, 1, {Pie}, 1},
			{"vertedera-2", "arado de vertedera de dos cuerpos", 1, 10, 1950, 1985, 0.7, 350, 28, 5.5, 0.8, 0, LaborAlzar, 0, {}, 0},
			{"vertedera-4", "arado de vertedera reversible de cuatro cuerpos", 1, 10, 1980, 2030, 1.6, 1300, 34, 7, 0.8, 0, LaborAlzar, 0, {}, 0},
			{"chisel-9", "chisel de nueve brazos", 2, 10, 1975, 2030, 3, 1100, 24, 8, 0.82, 0, LaborAlzar, 0, {}, 0},
			{"grada-discos", "grada de discos", 3, 10, 1960, 2030, 3, 1600, 18, 9, 0.82, 0, LaborGradear, 0, {}, 0},
			{"cultivador", "cultivador de brazos flexibles", 4, 10, 1950, 2030, 4, 700, 10, 10, 0.82, 0, LaborGradear, 0, {}, 0},
			{"rodillo", "rodillo", 5, 10, 1950, 2030, 5, 1200, 5, 10, 0.85, 0, LaborGradear, 1, {}, 0},
			{"voleo", "siembra a voleo", 6, 11, 1900, 1965, 6, 0, 0, 3.5, 0.7, 15, LaborSembrar, 0, {Pie}, 1},
			{"voleo-arroz", "abonadora centrifuga sembrando arroz a voleo sobre el agua", 6, 10, 1965, 2030, 15, 400, 0.6, 10, 0.65, 1200, LaborSembrar, 0, {T}, 1},
			{"chorrillo-3", "sembradora de chorrillo de 3 m", 7, 10, 1955, 2030, 3, 900, 6, 9, 0.7, 500, LaborSembrar, 0, {T}, 1},
			{"monograno-6", "sembradora monograno de seis surcos", 8, 4, 1965, 2030, 4.5, 1500, 7, 8, 0.65, 300, LaborSembrar, 0, {T}, 1},
			{"directa-6", "sembradora de siembra directa de 6 m", 9, 10, 1995, 2030, 6, 6000, 14, 10, 0.7, 3500, LaborSembrar, 1, {T}, 1},
			{"plantadora", "plantadora de patata de dos surcos", 10, 10, 1960, 2030, 1.5, 700, 8, 5, 0.6, 1200, LaborSembrar, 0, {P, T}, 2},
			{"abonadora", "abonadora centrifuga", 11, 10, 1965, 2030, 18, 400, 0.6, 12, 0.7, 1200, LaborAbonar, 0, {T}, 1},
			{"cuba-purin", "cuba de purin de 12.000 l", 12, 10, 1980, 2030, 12, 4500, 4, 10, 0.55, 12000, LaborAbonar, 1, {}, 0},
			{"pulverizador", "pulverizador suspendido de 12 m", 13, 10, 1965, 2030, 12, 700, 1, 9, 0.65, 1000, LaborTratar, 0, {}, 0},
			{"segadora", "segadora de barra", 14, 10, 1955, 2030, 2.1, 400, 6, 8, 0.8, 0, LaborSegar, 0, {}, 0},
			{"atadora", "segadora-atadora", 15, 10, 1920, 1968, 1.8, 600, 4, 5, 0.7, 0, LaborCosechar, 1, {P}, 1},
			{"hileradora", "hileradora rotativa", 16, 10, 1980, 2030, 4.5, 700, 3, 12, 0.8, 0, LaborNinguna, 0, {}, 0},
			{"empacadora-pequena", "empacadora de pacas pequenas", 17, 3, 1960, 2030, 1.8, 1500, 12, 7, 0.7, 0, LaborEmpacar, 1, {P}, 1},
			{"empacadora-grande", "empacadora de pacas grandes", 18, 5, 1985, 2030, 2.4, 8500, 30, 10, 0.75, 0, LaborEmpacar, 1, {}, 0},
			{"rotoempacadora", "rotoempacadora", 19, 4, 1980, 2030, 2.2, 2800, 14, 10, 0.7, 0, LaborEmpacar, 1, {}, 0},
			{"vibrador", "vibrador de tronco con paraguas", 20, 10, 1980, 2030, 10, 1800, 3, 1, 0.6, 0, LaborCosechar, 0, {Pie, Pie}, 2},
			{"arrancadora-patata", "arrancadora de patata", 21, 10, 1960, 2030, 1.5, 1500, 20, 5, 0.65, 0, LaborCosechar, 1, {P}, 1},
			{"remolque-8", "remolque basculante de 8 t", 22, 10, 1960, 2030, 2.3, 2500, 0, 25, 1, 10000, LaborRecogerPacas, 1, {P}, 1},
			{"carro", "carro de varas", 22, 11, 1900, 1970, 1.6, 400, 0, 4, 1, 1500, LaborRecogerPacas, 1, {P}, 1},
			{"cabezal-maiz", "cabezal de maiz de seis surcos", 23, 7, 1975, 2030, 4.5, 2200, 0, 5, 0.7, 0, LaborCosechar, 0, {}, 0},
			{"cabezal-girasol", "cabezal de girasol", 24, 7, 1975, 2030, 6, 2000, 0, 5, 0.7, 0, LaborCosechar, 0, {}, 0},
		};
		// clang-format on
	}

	// The array converts to a span that takes its length from the table, here 24 rows. Labels that
	// quote power do so in CV while the seventh value is in kW: 75 CV is about 55, and 12 CV about
	// 9.
	std::span<const ModeloDeMaquina> tabla_de_maquinas() { return Maquinas; }
	// Gives 29 rows in table order, so a position in this span is also a valid argument for
	// apero_de_tabla.
	std::span<const ModeloDeApero> tabla_de_aperos() { return Aperos; }

	// Turns a row number into a pointer into the table, or null when there is no such row, so
	// callers must test the result. Row 0 is yunta-de-mulas, 23 is telescopica, and 24 or -1 gives
	// null.
	const ModeloDeMaquina* maquina_de_tabla(std::int32_t Fila)
	{
		// The sign is tested before the cast because std::size is unsigned and a negative number
		// would otherwise be compared as a huge one.
		return Fila >= 0 && std::size_t(Fila) < std::size(Maquinas) ? &Maquinas[Fila] : nullptr;
	}

	// Same contract as maquina_de_tabla, against the other table: 0 is rastra, 28 is
	// cabezal-girasol, and 29 gives null. The two numberings are independent, so an index from one
	// table means nothing in the other.
	const ModeloDeApero* apero_de_tabla(std::int32_t Fila) { return Fila >= 0 && std::size_t(Fila) < std::size(Aperos) ? &Aperos[Fila] : nullptr; }
}
