/*
 * Works out seven flags for one town and day: five for sports places already open, one for a year
 * threshold that varies by town, and one for the season.
 */
#include "Municipios/instalaciones_del_dia.h"

#include "Calendario/reloj.h"
#include "Geo/splitmix.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// The leisure places of the first five flags, in order.
		constexpr LugarDeOcio GLugaresDeportivos[5] = {19, 20, 21, 36, 37};
	}

	std::array<uint8_t, 7> instalaciones_del_dia(const OcioDelMunicipio& Ocio, int32_t Dia, const RegistroDelCurso* Curso)
	{
		std::array<uint8_t, 7> F{};
		for (size_t I = 0; I < 5; ++I)
			if (const FichaDeLugarDeOcio* L = ficha_de_lugar_de_ocio(GLugaresDeportivos[I]))
			{
				const int32_t Apertura = Ocio.DiaDeApertura(*L, Dia, Curso);
				// A negative opening day leaves the flag at 0.
				F[I] = Apertura >= 0 && Apertura <= Dia;
			}
		const uint64_t H = geo::fin_splitmix64((Ocio.id ^ 0xCE5u) + geo::IncrementoSplitMix);
		// Day 0 falls at 1996.57, and the town's hash picks a threshold year from 2004 to 2012.
		F[5] = int64_t(double(Dia) * 0.0027378507871321013 + 1996.57) >= int64_t(2004 + H % 9);
		const double Estacion = dia_del_ano_fraccionario(Dia);
		F[6] = Estacion >= 166.0 && Estacion < 250.0;
		return F;
	}
}
