/*
 * Looks up the house types on the crossing orientation at Linea and at Linea - 1 and returns the
 * larger of their two half street widths.
 */
#include "Municipios/vecinas_de_calle.h"

#include "Edificios/medidas_de_casa.h"
#include "Municipios/calles.h"

#include <algorithm>

namespace mulvo::escena
{
	float medida_mayor_entre_vecinas(const Municipio& M, int64_t Linea, uint8_t Orientacion, int64_t Manzana)
	{
		// Only the low bit counts: 0 gives 1, while 1 and 3 both give 0.
		const uint8_t Cruzada = uint8_t(1 - (Orientacion & 1));
		const float A = medidas_de_tipo_de_casa(tipo_de_casa_en_calle(M, Manzana, Cruzada, Linea)).MedioAnchoDeCalle;
		const float B = medidas_de_tipo_de_casa(tipo_de_casa_en_calle(M, Manzana, Cruzada, Linea - 1)).MedioAnchoDeCalle;
		return std::max(A, B);
	}
}
