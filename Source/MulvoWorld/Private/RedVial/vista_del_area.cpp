/*
 * Turns a view number into a standpoint and a point to look at for one service area, mixing fixed
 * coordinates and offsets from the half width with places read from the layout.
 */
#include "RedVial/vista_del_area.h"

namespace mulvo::escena
{
	VistaDelArea vista_del_area(const AreaDeServicio& A, const DisposicionDeArea& D, int32_t Vista)
	{
		const double B = A.SemiAncho;
		VistaDelArea V;
		V.AltoDelPuesto = 250.0;
		V.AltoDeLaMira = 200.0;
		switch (Vista)
		{
		case 1:
			V.X = 20000.0, V.Y = B + 16000.0;
			V.MiraX = D.XDeTienda, V.MiraY = D.FrenteDeTienda;
			break;
		case 2:
			V.X = -1770000.0, V.Y = B + 1000.0, V.bPlanoDelPuesto = true, V.AltoDelPuesto = 200.0;
			V.MiraX = -1620000.0, V.MiraY = B + 3000.0, V.bPlanoDeLaMira = true, V.AltoDeLaMira = 350.0;
			V.bEnElAire = true;
			break;
		case 3:
		{
			V.X = 60000.0, V.Y = B + 16000.0;
			// An area always has its lorry bays; the lorry road stands in should a layout have none.
			const size_t N = D.PlazasDeCamion.size();
			// The middle bay is the target: index 2 for four bays as well as for five.
			if (N > 0) V.MiraX = D.PlazasDeCamion[N / 2].X, V.MiraY = D.PlazasDeCamion[N / 2].Y;
			else V.MiraX = 60000.0, V.MiraY = B + 60000.0;
			break;
		}
		case 4:
			V.X = -35000.0, V.Y = B + 59000.0;
			V.MiraX = 0.0, V.MiraY = B + 68000.0;
			break;
		case 5:
			V.X = -260000.0, V.Y = -B - 30000.0, V.bPlanoDelPuesto = true, V.AltoDelPuesto = 4000.0;
			V.MiraX = -40000.0, V.MiraY = B + 52000.0;
			V.bEnElAire = true;
			break;
		default:
		{
			V.X = D.XDeSurtidores + 25000.0, V.Y = B + 16000.0;
			const size_t N = D.LateralesDeIslas.size();
			V.MiraX = D.XDeSurtidores - 2000.0;
			// The middle island is held to the last entry: 7 islands with 3 stored laterals give
			// index 2, not 3. An empty list falls back to B + 36000.
			V.MiraY = N > 0 ? D.LateralesDeIslas[size_t(D.Islas) / 2 < N ? size_t(D.Islas) / 2 : N - 1] : B + 36000.0;
			break;
		}
		}
		return V;
	}
}
