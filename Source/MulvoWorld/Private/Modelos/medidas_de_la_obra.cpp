/*
 * Picks a crane height of 24000, 25000, 26000 or 27000 from the seed.
 */
#include "Modelos/medidas_de_la_obra.h"

#include "Geo/aritmetica.h"

namespace mulvo::escena
{
	MedidasDeObra medidas_de_la_obra(uint64_t Semilla)
	{
		MedidasDeObra M;
		M.AltoDeGrua = int64_t((splitmix64(Semilla ^ 0xb4aULL) & 3) | 24) * 1000;
		return M;
	}
}
