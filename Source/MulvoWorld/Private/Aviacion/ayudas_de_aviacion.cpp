/*
 * Picks a helicopter model key from mission and year, empty when none fits, and one of two
 * headings from an integer's magnitude.
 */
#include "Aviacion/ayudas_de_aviacion.h"

namespace mulvo::escena::aviacion
{
	std::string_view modelo_de_helicoptero_para_mision(uint8_t Mision, int32_t Anio)
	{
		switch (Mision)
		{
		case 0:
			if (Anio > 1996) return "ep138";
			return Anio >= 1986 ? "bk115" : "";
		case 1:
			return Anio >= 1980 ? "super_lince" : "";
		case 2:
			if (Anio > 1976) return "ar360";
			// Up to 1976 mission 2 borrows mission 3's answer: 1970 gives milano_216, 1960 an
			// empty key.
			return modelo_de_helicoptero_para_mision(3, Anio);
		case 3:
			return Anio >= 1967 ? "milano_216" : "";
		default:
			return "";
		}
	}
}

namespace mulvo::escena
{
	double rumbo_de_salto(int64_t A)
	{
		// The magnitude as unsigned is exact for every value, INT64_MIN included.
		const uint64_t Magnitud = A < 0 ? 0 - uint64_t(A) : uint64_t(A);
		return Magnitud >= 3334 && Magnitud <= 6666 ? 270.0 : 90.0;
	}
}
