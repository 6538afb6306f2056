/*
 * Draws a year's two figures and a low flag from one hash of year and seed, so equal inputs repeat
 * them.
 */
#include "Campo/cifras_de_la_industria.h"

#include "Geo/azar.h"
#include "Vida/curso.h"

namespace mulvo::escena
{
	CifrasDeIndustria& cifras_de_la_industria(CifrasDeIndustria& Salida, const Curso& C, int32_t Anio)
	{
		const uint64_t H = mezcla64((uint64_t(int64_t(Anio)) * 40503u) ^ C.Semilla ^ 0xa6a0u);
		Salida.Primera = int32_t(H % 351) + 150;
		Salida.Segunda = int32_t((H >> 20) % 901) + 300;
		if (Anio == 1996 && Salida.Segunda > 600) Salida.Segunda = 600;
		// The first test means Primera below 200.
		Salida.Baja = H % 351 < 50 || Salida.Segunda < 400 ? 1 : 0;
		return Salida;
	}
}
