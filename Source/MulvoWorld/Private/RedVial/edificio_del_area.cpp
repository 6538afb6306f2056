/*
 * Puts together the shop of a service area from boxes laid out along the area's axis, each sent to
 * the mesh slot that its first number picks. The forecourt, floor slab, walls, glazed front, side
 * annex and outdoor tables are common to both buildings. The old one then gets its tiled roof and
 * returns early, so the canopy code at the end runs for the new one alone.
 */
#include "RedVial/edificio_del_area.h"

#include "RedVial/area_de_servicio.h"
#include "RedVial/cajas_y_celosias.h"
#include "RedVial/colores_de_obra.h"
#include "RedVial/malla_de_area.h"

#include <cmath>

namespace mulvo::escena
{
	void tienda_del_area(MallasDeArea& M, const AreaDeServicio& Area, const DisposicionDeArea& D, const geo::ColorLineal& ColorDeMarca)
	{
		using namespace colores_de_obra;
		constexpr ColorLineal Oscuro = Vidrio, Gris = Acero;
		auto Caja = [&](int Malla, double S, double O, double L, double W, double ZB, double ZT, const ColorLineal& Color) {
			caja_en_eje(M.Mallas[Malla], Area, S, O, L, W, ZB, ZT, Color, 0.0);
		};
		const double X = D.XDeTienda, L = D.MedioLargoDeTienda, Y0 = D.FrenteDeTienda, Y1 = D.FondoDeTienda;
		const double G = (Y0 + Y1) / 2.0, F = (Y1 - Y0) / 2.0;
		// The old building is the shop with its tiled roof; the new one stands under a canopy.
		const bool Tienda = D.EdificioAntiguo;
		const double H = Tienda ? 4200.0 : 4800.0;

		Caja(0, X + 3000.0, Y0 - 2000.0, L + 6000.0, 2000, 0, 150, Blanco);
		Caja(0, X, G, L, F, 150, 400, Blanco);
		Caja(2, X, Y1 - 150.0, L, 150, 400, H, Blanco);
		for (double S : {-1.0, 1.0}) Caja(2, X + S * (L - 150.0), G, 150, F, 400, H, Blanco);
		Caja(3, X, Y0 + 100.0, L - 300.0, 60, 400, H - 600.0, Oscuro);
		// Posts stand every 2500 from the left end and stop at least 3500 short of the right one.
		// With L = 6000, 4.8 - 1.4 = 3.4 gives three, at X - 3500, X - 1000 and X + 1500.
		const int Montantes = int(std::floor(0.0008 * L - 1.4));
		for (int I = 1; I <= Montantes; ++I) Caja(1, X - L + 2500.0 * I, Y0 + 100.0, 60, 90, 400, H - 600.0, Blanco);
		Caja(1, X, Y0 + 50.0, 1300, 120, H - 1700.0, H - 1550.0, Blanco);
		const double Anexo = X + L + 3000.0;
		Caja(2, Anexo, G, 3000, F - 1000.0, 150, 3300, {0.85f, 0.82f, 0.75f, 1});
		for (double S : {-1.0, 1.0})
		{
			Caja(3, Anexo + S * 1300.0, Y0 + 900.0, 450, 40, 150, 2250, Gris);
			Caja(3, Anexo + S * 1300.0, Y0 + 880.0, 250, 30, 2450, 2950, Azul);
		}
		for (int I = 0; I < 4; ++I)
		{
			const double B = X - L + 4000.0 + 4000.0 * I;
			Caja(1, B, Y0 - 2200.0, 40, 40, 150, 870, Gris);
			Caja(3, B, Y0 - 2200.0, 400, 400, 870, 900, Blanco);
			for (double S : {-650.0, 650.0}) Caja(3, B + S, Y0 - 2200.0, 220, 220, 550, 600, Gris);
		}
		if (Tienda)
		{
			for (int K = 0; K < 6; ++K)
			{
				// Mf is the middle of each of six strips, 1/12 to 11/12 of a depth widened by 800
				// at front and back. The half depth below is a twelfth of that, so the strips meet
				// edge to edge. Their tops step from H + 500 at the eaves to H + 1700 beside the
				// ridge.
				const double Mf = K / 6.0 + 1.0 / 12.0;
				Caja(3, X, (Y1 - Y0 + 1600.0) * Mf + Y0 - 800.0, L + 800.0, (Y1 - Y0) / 12.0 + 133.33333333333331, H,
				     H + 200.0 + 1800.0 - 3600.0 * std::fabs(Mf - 0.5), {0.42f, 0.13f, 0.06f, 1});
			}
			return;
		}
		Caja(2, X, G - 1500.0, L + 500.0, F + 1500.0, H - 600.0, H, Blanco);
		Caja(3, X, Y0 - 3050.0, L + 500.0, 30, H - 550.0, H - 50.0, ColorDeMarca);
		// The factor 0.9 holds the row inside the canopy: L = 9000 gives four boxes, at -8100,
		// -2700, 2700 and 8100 from X.
		for (int I = 0; I <= int(std::floor(L / 3000.0)); ++I) Caja(4, (6000.0 * I - L) * 0.9 + X, Y0 - 1500.0, 600, 200, H - 650.0, H - 600.0, Blanco);
	}
}
