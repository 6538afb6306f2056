/*
 * Chooses rails, sleepers and their measures from a line's class, its latest renewal year and a
 * hash of its id. Nothing is stored, since the same inputs give the same track.
 */
#include "Ferrocarril/equipo_de_via.h"

#include "Geo/aritmetica.h"

namespace mulvo::escena::ferrovia
{
	// Gives 25 to 45 years, fixed for each id.
	int32_t periodo_de_renovacion(uint64_t Id) { return int32_t(splitmix64(Id ^ 0xe0e1) % 21 + 25); }

	int32_t ano_de_renovacion(int32_t Apertura, int32_t Actual, int32_t Periodo)
	{
		if (Periodo <= 0 || Actual < Apertura + Periodo) return Apertura;
		// Integer division keeps whole periods: opened in 1900 with a period of 30, in 1975 the
		// last renewal was 1960.
		return Apertura + (Actual - Apertura) / Periodo * Periodo;
	}

	EquipoDeVia equipo_de_via(uint8_t Clase, int32_t AnoActual, int32_t AnoDeApertura, uint64_t Id)
	{
		EquipoDeVia E;
		const uint64_t H = splitmix64(Id ^ 0xe0e1);
		const int32_t R = ano_de_renovacion(AnoDeApertura, AnoActual, periodo_de_renovacion(Id));
		E.AnoDeRenovacion = R;
		if (Clase == 1)
		{
			E.Carril = 2;
			E.Hombro = 110.f;
			E.Ancho = 1435;
			return E;
		}
		if (Clase == 2)
		{
			E.Ancho = 1000;
			E.Largo = 190.f;
			E.Hombro = 40.f;
			E.Carril = R > 1984 ? 1 : 0;
			E.Traviesa = R > 1984 ? 2 : 0;
		}
		else
		{
			// Lines with Q = 0 change rails and sleepers at later renewal years.
			const uint64_t Q = (H >> 8) % 3;
			if (R < (Q == 0 ? 1975 : 1955)) E.Carril = 0;
			else E.Carril = Q != 0 && R > 1999 ? 2 : 1;
			if (R < (Q == 0 ? 1985 : 1968)) E.Traviesa = 0;
			else if (R <= 1984)
			{
				E.Traviesa = 1;
				E.Largo = 230.f;
			}
		}
		if (E.Traviesa == 0)
		{
			E.Espaciado = 55.f;
			if (Clase != 2) E.Hombro = 50.f;
		}
		return E;
	}
}
