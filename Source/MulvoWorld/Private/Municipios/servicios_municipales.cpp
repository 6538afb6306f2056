/*
 * Two constant tables, one of public services and one of large installations, with no logic; in
 * each service row the last figure is 3.5 % of the fourth, over twelve, so 25,000,000 gives
 * 875,000 a year and 72,916.67 a month, and the two must change together.
 */
#include "Municipios/servicios_municipales.h"

namespace mulvo::escena
{
	// Upkeep is the yearly amount over twelve.
	const ServicioPublico ServiciosPublicos[NumeroDeServicios] = {
		{"consultorio medico", 400, 8, 25000000.0, 1, 72916.66666666667},
		{"colegio", 800, 14, 120000000.0, 2, 350000},
		{"biblioteca", 2500, 10, 60000000.0, 2, 175000},
		{"centro de salud", 3000, 18, 250000000.0, 2, 729166.6666666666},
		{"instituto", 4500, 20, 400000000.0, 3, 1166666.6666666667},
		{"polideportivo", 5000, 16, 300000000.0, 2, 875000.0000000001},
		{"piscina municipal", 7000, 12, 150000000.0, 1, 437500.00000000006},
		{"estacion de autobuses", 12000, 14, 200000000.0, 1, 583333.3333333334},
		{"hospital comarcal", 25000, 36, 4000000000.0, 7, 11666666.666666668},
		{"universidad", 90000, 48, 12000000000.0, 4, 35000000},
	};

	// Unlike the services, these rows do not rise in their second column, only in the third, from
	// 1996 to 2005.
	const TipoDeInstalacion TiposDeInstalacion[NumeroDeTiposDeInstalacion] = {
		{"hipermercado", 25000, 1996, 14, 1, 180},
		{"centro comercial", 50000, 1998, 24, 2, 650},
		{"parque empresarial", 60000, 2000, 30, 5, 1100},
		{"centro logistico", 20000, 2005, 12, 1, 300},
	};
}
