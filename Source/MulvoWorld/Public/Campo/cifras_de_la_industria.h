#pragma once
// Two yearly figures of the district's agro-industry, drawn from the course's seed.
#include <cstdint>

namespace mulvo::escena
{
	struct Curso;

	struct CifrasDeIndustria
	{
		int32_t Primera = 0; // 150 to 500
		int32_t Segunda = 0; // 300 to 1200; at most 600 in 1996
		uint8_t Baja = 0;    // a poor year
	};

	CifrasDeIndustria& cifras_de_la_industria(CifrasDeIndustria& Salida, const Curso& Curso, int32_t Anio);
}
