/*
 * Builds a tunnel mouth from boxes and two splayed wing walls, mirrored about the road axis. The
 * clear opening reaches 150 beyond the given half width on each side, and the other parts are
 * placed from that edge.
 */
#include "RedVial/boquilla.h"

#include "RedVial/piezas_de_estructura.h"

namespace mulvo::escena
{
	geo::MallaGeo malla_de_boquilla(float SemiAnchoDeVia)
	{
		geo::MallaGeo M;
		const geo::ColorLineal Hormigon = geo::color_lineal(170, 166, 156);
		const float H = SemiAnchoDeVia + 150.f;
		for (const float S : {-1.f, 1.f})
		{
			if (S < 0.f) M.Caja({-60.f, -H - 120.f, -50.f}, {120.f, -H, 900.f}, Hormigon);
			else M.Caja({-60.f, H, -50.f}, {120.f, H + 120.f, 900.f}, Hormigon);
			// Listed counter-clockwise on both sides so the walls face out.
			const float D = -15.f * S, E = S * (H + 60.f);
			// D and the 26 offset make the wall ends square to its run: for S = 1 the end runs
			// (-30, 52) against a course of (780, 450), whose product is 0, giving a thickness of
			// 60.
			prisma_de_talud(M, {{120.f - D, E - 26.f}, {900.f - D, 450.f * S + E - 26.f}, {900.f + D, 450.f * S + E + 26.f}, {120.f + D, E + 26.f}},
			                -50.f, 150.f, 750.f, Hormigon);
		}
		M.Caja({-60.f, -H, 650.f}, {120.f, H, 900.f}, Hormigon);                 // lintel
		M.Caja({120.f, -H - 120.f, 870.f}, {160.f, H + 120.f, 910.f}, Hormigon); // cornice
		M.Caja({120.f, -H, 620.f}, {130.f, H, 650.f}, Hormigon);                 // frame, top bar
		M.Caja({120.f, -H, -20.f}, {130.f, -H + 30.f, 650.f}, Hormigon);         // frame, side bars
		M.Caja({120.f, H - 30.f, -20.f}, {130.f, H, 650.f}, Hormigon);
		// The near-black box starts where the frame walls end, at -60, and reaches back to -400.
		M.Caja({-400.f, -H, -20.f}, {-60.f, H, 650.f}, geo::color_lineal(14, 14, 16)); // bore
		M.CalcularTangentes();
		return M;
	}
}
