// The carriage or coach interior.
#include "Modelos/interior_de_vagon.h"

#include <algorithm>

namespace mulvo::escena::geo
{
	// Discards whatever S held, fills it again and returns the same object, so a caller can reuse
	// one. The mesh is centred on X and Y, and the seat count grows as the geometry is placed.
	InteriorDeVagon& malla_de_interior_de_vagon(InteriorDeVagon& S, const VehiculoDelViaje& V, uint8_t Clase, float Largo, float MedioAncho,
	                                            float Suelo, float Techo)
	{
		S = InteriorDeVagon();
		MallaGeo& M = S.Malla;
		const float a = Largo / 2.f - 150.f, w = MedioAncho - 8.f, f = Suelo, c = Techo - 25.f;

		ColorLineal A, B, C;
		const auto tres = [&](uint8_t a0, uint8_t a1, uint8_t a2, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t c0, uint8_t c1, uint8_t c2)
		{
			A = color_lineal(a0, a1, a2), B = color_lineal(b0, b1, b2), C = color_lineal(c0, c1, c2);
		};
		// The order decides: type comes first, then service, and the year is looked at only when
		// neither matched.
		if (V.Tipo == 8 || V.Tipo == 9) tres(110, 50, 140, 236, 234, 240, 70, 70, 76);
		else if (V.Servicio >= 5 && V.Servicio <= 7) tres(70, 80, 96, 230, 230, 226, 80, 80, 82);
		else if (V.Ano <= 1974) tres(110, 70, 40, 200, 186, 150, 70, 60, 50);
		else if (V.Ano <= 1989) tres(190, 100, 40, 220, 210, 190, 80, 70, 60);
		else tres(40, 70, 140, 226, 226, 220, 70, 72, 76);
		const ColorLineal Rejilla = color_lineal(170, 172, 176), Luz = color_lineal(255, 250, 230);

		M.Caja({-a, -w, f - 4}, {a, w, f}, C);
		M.Caja({-a, -w, c}, {a, w, c + 4}, B);
		for (float Lado : {-1.f, 1.f})
		{
			// From the side inwards, 4 thick.
			const float Y0 = Lado < 0 ? -w : w - 4, Y1 = Y0 + 4;
			M.Caja({-a, Y0, f}, {a, Y1, f + 85}, B);
			M.Caja({-a, Y0, f + 175}, {a, Y1, c}, B);
			// Posts 24 wide every 180 fill the band between the lower and upper wall panels,
			// leaving window openings of up to 156.
			for (float X = -a; X < a; X += 180.f) M.Caja({X, Y0, f + 85}, {X + 24, Y1, f + 175}, B);
			const float Yr = Lado * (w - 45);
			M.Caja({-a, Yr - 20, f + 190}, {a, Yr + 20, f + 194}, Rejilla);
			M.Caja({-a, Lado * 60 - 8, c - 3}, {a, Lado * 60 + 8, c}, Luz);
		}

		if (Clase == 3)
		{
			for (float X = -a; X < a - 200.f; X += 210.f)
			{
				// The partition stops 80 short of the positive side, which keeps a corridor open
				// along it.
				M.Caja({X, -w, f}, {X + 4, w - 80, c}, B);
				for (float Z : {f + 45, f + 135})
				{
					M.Caja({X + 10, 4 - w, Z}, {X + 200, 80 - w, Z + 15}, A);
					// Here a berth counts as a seat, two to each compartment.
					++S.Asientos;
				}
			}
			S.Asiento = {-a + 110, 60 - w, f + 115};
		}
		else
		{
			const float p = Clase == 2 ? 105.f : (V.Servicio == 3 || (V.Servicio >= 5 && V.Servicio <= 7)) ? 92.f : 80.f;
			for (float X = -a + 20; X + p < a; X += p)
				for (float Lado : {-1.f, 1.f})
				{
					// Class 2 has two seats on the negative side and one on the positive; the
					// other classes seated in rows have two on both.
					const int32_t Porfila = (Clase == 2 && Lado > 0) ? 1 : 2;
					for (int32_t J = 0; J < Porfila; ++J)
					{
						const float Ya = Lado * (w - 8 - 50.f * float(J)), Yb = Lado * (w - 54 - 50.f * float(J));
						// On the negative side the outer edge is the smaller number, so the edges
						// are sorted before making a box. With w = 140 the first seat runs from
						// -132 to -86 there and from 86 to 132 opposite.
						const float Y0 = std::min(Ya, Yb), Y1 = std::max(Ya, Yb);
						M.Caja({X + 10, Y0, f + 40}, {X + p - 30, Y1, f + 50}, A);
						M.Caja({X, Y0, f + 40}, {X + 12, Y1, f + 105}, A);
						++S.Asientos;
					}
				}
			// Four pitches along, this falls in the fifth row on the negative side.
			S.Asiento = {-a + 48 + 4 * p, 55 - w, f + 125};
		}
		M.CalcularTangentes();
		return S;
	}
}
