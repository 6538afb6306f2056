/*
 * Works out a level crossing's equipment from its class, key and year, and tests whether a point
 * is near it.
 */
#include "Ferrocarril/pasos_a_nivel.h"

#include "Geo/aritmetica.h"

namespace mulvo::escena::ferrovia
{
	InstalacionDePaso instalacion_de_paso(const CruceConCarretera& Cruce, int32_t Ano)
	{
		const int64_t W = Cruce.clase;
		const uint64_t D = splitmix64(Cruce.clave ^ 0x9a50u);
		InstalacionDePaso I;
		// Seven keys in ten get 1996; the others take a year from 1998 to 2007, drawn from higher
		// bits of the hash.
		if (W <= 1) I.ano = D % 10 < 7 ? 1996 : int32_t((D >> 8) % 10) + 1998;
		else if (W <= 3) I.ano = int32_t(D % 15) + 1998;
		else I.ano = int32_t(D % 15) + 2002;
		if (Ano >= I.ano) I.equipo = PasoConBarreras;
		else if (W <= 1) I.equipo = PasoConLuces;
		else if (W >= 4) I.equipo = PasoConCartel;
		else I.equipo = splitmix64(Cruce.clave ^ 0x1ce5u) % 10 >= 5 ? PasoConLuces : PasoConCartel;
		return I;
	}

	bool tren_cerca_del_paso(const CruceConCarretera& Cruce, double X, double Y)
	{
		const double Dx = X - Cruce.x, Dy = Y - Cruce.y;
		// 8.1e11 is 900000 squared, which avoids a square root.
		return Dx * Dx + Dy * Dy < 8.1e11;
	}
}
