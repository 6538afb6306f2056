#include "Urbanismo/pasos_del_vestido.h"

namespace mulvo::escena
{
	void carriles_de_enlace(RedDeCelda&, const CeldaAVestir&) {}
	void peajes_de_autopista(RedDeCelda&, const CeldaAVestir&) {}
	void barreras_de_peaje(RedDeCelda&, const CeldaAVestir&) {}
	// The cell lists the areas whose centre (54 m beyond the platform edge) lies in it, so their
	// structures are built with the cell; the platform tiles and markings are still to come.
	void vestir_areas_de_servicio(RedDeCelda& Salida, const CeldaAVestir& C)
	{
		for (const AreaDeServicio& A : C.Red.Areas)
		{
			const double X = A.X + (A.SemiAncho + 54000.0) * A.CostadoX, Y = A.Y + (A.SemiAncho + 54000.0) * A.CostadoY;
			if (X >= C.X0 && X < C.X0 + C.Lado && Y >= C.Y0 && Y < C.Y0 + C.Lado) Salida.Areas.push_back(A);
		}
	}
	void bordes_de_via(RedDeCelda&, const CeldaAVestir&) {}
	void cunetas_en_desmonte(RedDeCelda&, const CeldaAVestir&) {}
	void obras_en_calzada(RedDeCelda&, const CeldaAVestir&) {}
	void senalizar_tramo(RedDeCelda&, const CeldaAVestir&, size_t) {}
}
