/*
 * Selects from a block of 32 by 32 cells the waters of one cell. A river goes whole to the cell of
 * its first point and a lake to that of its own position, so neither is listed by two cells.
 */
#include "RedVial/aguas_de_celda.h"

#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"

#include <cmath>

namespace mulvo::escena
{
	bool en_la_celda(double X, double Y, int64_t CX, int64_t CY)
	{
		// Rounded to whole units before dividing: 1999999.6 counts as 2000000, in cell 2.
		return div_piso(std::llround(X), 1000000) == CX && div_piso(std::llround(Y), 1000000) == CY;
	}

	bool costa_de_celda(int64_t CX, int64_t CY)
	{
		for (int64_t I = -1; I <= 1; ++I)
			for (int64_t J = -1; J <= 1; ++J)
				if (altura_de_nodo(CX + I, CY + J) < 0) return true;
		return false;
	}

	AguasDeCelda aguas_de_celda(int64_t CX, int64_t CY)
	{
		AguasDeCelda A;
		const std::shared_ptr<const AguasDelBloque> Bloque = aguas_del_bloque(div_piso(CX, 32), div_piso(CY, 32));
		// A river without points belongs to no cell.
		for (const TramoDeRio& R : Bloque->Rios)
			if (!R.Puntos.empty() && en_la_celda(R.Puntos.front().X, R.Puntos.front().Y, CX, CY)) A.Rios.push_back(R);
		for (const Lago& L : Bloque->Lagos)
			if (en_la_celda(L.X, L.Y, CX, CY)) A.Lagos.push_back(L);
		A.JuntoAlMar = costa_de_celda(CX, CY);
		return A;
	}
}
