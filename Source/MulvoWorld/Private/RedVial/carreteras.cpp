/*
 * Lists the road links around a place on a grid of 32 km zones and tells whether a link touches a
 * top-ranked settlement. A block query finds its zone, then collects the links that start in it
 * and its eight neighbours.
 */
#include "RedVial/carreteras.h"

#include "Terreno/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <algorithm>

namespace mulvo::escena
{
	std::vector<TramoDeCarretera> carreteras_del_nodo(int64_t ZX, int64_t ZY)
	{
		std::vector<TramoDeCarretera> Salida;
		// A node asks for its east and north links; west and south ones come from the neighbouring
		// nodes, so a link is not listed twice.
		const std::optional<TramoDeCarretera> Este = tramo_entre_nodos(ZX, ZY, ZX + 1, ZY);
		const std::optional<TramoDeCarretera> Norte = tramo_entre_nodos(ZX, ZY, ZX, ZY + 1);
		if (Este) Salida.push_back(*Este);
		if (Norte) Salida.push_back(*Norte);
		if (Este && Norte) return Salida;
		// A gap in the grid is bridged by the diagonals.
		if (const auto D = tramo_entre_nodos(ZX, ZY, ZX + 1, ZY + 1)) Salida.push_back(*D);
		if (const auto D = tramo_entre_nodos(ZX, ZY, ZX + 1, ZY - 1)) Salida.push_back(*D);
		return Salida;
	}

	std::vector<TramoDeCarretera> carreteras_del_bloque(int64_t SX, int64_t SY)
	{
		// The centre of the 62.5 m sample, in mm, to km, to zone.
		const auto Zona = [](int64_t S) { return div_piso(div_piso(62500 * S + 31250, 1000000), 32); };
		// Sample 512 is km 32, zone 1; sample -1 is km -1, zone -1, thanks to floor division.
		const int64_t BX = Zona(SX), BY = Zona(SY);
		std::vector<TramoDeCarretera> Salida;
		// Links run to a neighbouring node, so those reaching this zone may belong to a node
		// beside it.
		for (int64_t ZX = BX - 1; ZX <= BX + 1; ++ZX)
			for (int64_t ZY = BY - 1; ZY <= BY + 1; ++ZY)
			{
				const std::vector<TramoDeCarretera> DeLaZona = carreteras_del_nodo(ZX, ZY);
				Salida.insert(Salida.end(), DeLaZona.begin(), DeLaZona.end());
			}
		return Salida;
	}

	bool nacional_de_gran_ciudad(const TramoDeCarretera& Tramo)
	{
		if (Tramo.Clase != 1) return false;
		return std::max(rango_de_puntuacion(aptitud_de_asentamiento(Tramo.X1, Tramo.Y1)),
				   rango_de_puntuacion(aptitud_de_asentamiento(Tramo.X0, Tramo.Y0)))
			== 3;
	}
}
