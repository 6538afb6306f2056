/*
 * Builds the mesh of one walled plot: four walls with tile copings, a gateway to the south or
 * north, and inside it either a vegetable bed or a yard with a shed against the wall opposite the
 * gate. Every piece is a box passed through Tapias::caja, which also tags its surface. The garden
 * case returns early, so everything after it belongs to the shed.
 */
#include "Municipios/solar_tapiado.h"

#include "Geo/malla_geo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		using geo::ColorLineal;
		using geo::color_lineal;
		namespace Sup = superficie_del_pueblo;

		struct Tapias
		{
			geo::MallaGeo& Malla;
			float Z = 0;
			ColorLineal Color;

			void caja(float X0, float Y0, float Z0, float X1, float Y1, float Z1, const ColorLineal& C, uint8_t Superficie) const
			{
				// The vertex count is taken before the box is added, so that the tag starts at
				// this box and leaves earlier geometry alone.
				const uint32_t V = Malla.NumVertices();
				Malla.Caja({X0, Y0, Z0}, {X1, Y1, Z1}, C);
				marcar_superficie(Malla, V, Superficie);
			}

			// A wall 2.2 m high under a tile coping 5 wider on each side.
			void tapia_con_albardilla(float X0, float Y0, float X1, float Y1) const
			{
				// Sunk 10 below the base so that no gap shows at the foot.
				caja(X0, Y0, Z - 10.f, X1, Y1, Z + 210.f, Color, Sup::Muro);
				caja(X0 - 5.f, Y0 - 5.f, Z + 210.f, X1 + 5.f, Y1 + 5.f, Z + 222.f, color_lineal(150, 74, 48), Sup::Teja);
			}
		};
	}

	void solar_tapiado(geo::MallaGeo& Malla, const SolarTapiado& S)
	{
		const float Z = S.Base;
		const float M = (S.Oeste + S.Este) * 0.5f;
		// G and F are the southern faces of the gate wall and of the wall opposite; both are 40
		// thick, hence the 40 taken off at the north.
		const float G = S.PuertaAlSur ? S.Sur : S.Norte - 40.f;
		const float F = S.PuertaAlSur ? S.Norte - 40.f : S.Sur;
		const Tapias T{Malla, Z, S.TapiaClara ? color_lineal(232, 226, 210) : color_lineal(158, 134, 104)};

		// Two pieces leave a 300 opening around M. The side walls further down run only between
		// the front and back ones, so the corners do not overlap.
		T.tapia_con_albardilla(S.Oeste, G, M - 150.f, G + 40.f);
		T.tapia_con_albardilla(M + 150.f, G, S.Este, G + 40.f);
		T.tapia_con_albardilla(S.Oeste, F, S.Este, F + 40.f);
		T.tapia_con_albardilla(S.Oeste, S.Sur + 40.f, S.Oeste + 40.f, S.Norte - 40.f);
		T.tapia_con_albardilla(S.Este - 40.f, S.Sur + 40.f, S.Este, S.Norte - 40.f);

		// The gateway: lintel, its coping and two leaves.
		T.caja(M - 150.f, G, Z + 240.f, M + 150.f, G + 40.f, Z + 270.f, T.Color, Sup::Muro);
		T.caja(M - 155.f, G - 5.f, Z + 270.f, M + 155.f, G + 45.f, Z + 282.f, color_lineal(150, 74, 48), Sup::Teja);
		const ColorLineal Puerta = S.PuertaVerde ? color_lineal(52, 84, 60) : color_lineal(92, 60, 36);
		// Each leaf is 142 wide, with 8 free between the two and 4 at each jamb, and stops 4 below
		// the lintel.
		T.caja(M - 146.f, G + 14.f, Z, M - 4.f, G + 26.f, Z + 236.f, Puerta, Sup::Madera);
		T.caja(M + 4.f, G + 14.f, Z, M + 146.f, G + 26.f, Z + 236.f, Puerta, Sup::Madera);

		if (!S.Cobertizo)
		{
			T.caja(S.Oeste + 40.f, S.Sur + 40.f, Z - 4.f, S.Este - 40.f, S.Norte - 40.f, Z + 4.f, color_lineal(96, 70, 48), Sup::Tierra);
			// Crop rows, leaving a path free in front of the gate.
			const ColorLineal Huerta = color_lineal(70, 112, 46);
			for (float X = S.Oeste + 120.f; X < S.Este - 100.f; X += 90.f)
			{
				// X is a row's western edge. On a plot from 0 to 2000 the rows at 930, 1020 and
				// 1110 are left out, and those at 840 and 1200 stay.
				if (std::abs(X - M) <= 120.f) continue;
				T.caja(X, S.Sur + 160.f, Z + 4.f, X + 40.f, S.Norte - 160.f, Z + 30.f, Huerta, geo::SinSuperficie);
			}
			return;
		}

		T.caja(S.Oeste + 40.f, S.Sur + 40.f, Z - 4.f, S.Este - 40.f, S.Norte - 40.f, Z + 3.f, color_lineal(150, 128, 96), Sup::Tierra);
		// Line of the posts, 500 in front of the inner face of the back wall.
		const float R = S.PuertaAlSur ? S.Norte - 540.f : S.Sur + 540.f;
		const ColorLineal Madera = color_lineal(92, 60, 36);
		for (float X = S.Oeste + 140.f; X < S.Este - 90.f; X += 400.f) T.caja(X, R - 10.f, Z, X + 20.f, R + 10.f, Z + 240.f, Madera, Sup::Madera);
		// A and B are the southern and northern limits of the covered strip, in that order for
		// either gate position.
		const float A = S.PuertaAlSur ? R : S.Sur + 40.f;
		const float B = S.PuertaAlSur ? S.Norte - 40.f : R;
		T.caja(S.Oeste + 40.f, A - 30.f, Z + 240.f, S.Este - 40.f, B, Z + 258.f, color_lineal(150, 74, 48), Sup::Teja);
		T.caja(S.Oeste + 100.f, A + 60.f, Z, S.Oeste + 440.f, B - 60.f, Z + 160.f, color_lineal(196, 170, 104), Sup::Madera);
	}
}
