/*
 * Turns each water crossing between the two end points into one bridge record, keeping their
 * order.
 */
#include "RedVial/ejes_de_carreteras.h"

#include "RedVial/cruces_con_aguas.h"

namespace mulvo::escena
{
	// A road axis's bridges are its piece's water crossings.
	std::vector<PuenteDeEje> puentes_del_tramo(double X0, double Y0, double Z0, double X1, double Y1, double Z1, double OX, double OY)
	{
		std::vector<PuenteDeEje> Puentes;
		// The search takes both plan positions first, then the two heights.
		for (CruceConAgua& C : cruces_con_aguas(X0, Y0, X1, Y1, Z0, Z1, OX, OY))
			Puentes.push_back({C.X, C.Y, C.Nivel, C.Longitud, C.Galibo, C.Semilla, C.EsLago != 0, std::move(C.Nombre)});
		return Puentes;
	}
}
