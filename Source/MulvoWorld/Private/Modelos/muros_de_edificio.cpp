/*
 * Turns walls, roofs and fittings into axis-aligned boxes appended to a CajasDeInterior. For a
 * storey, muros_de_planta asks huecos_de_fachada for the openings of each side and passes them
 * through the x or y wrapper to muro_con_huecos, which cuts the wall around them. Wall and roof
 * boxes go through anadir_caja_de_obra, which marks them with DeObra, while shelves and seats do
 * not. Walls always rise from z 0, so a higher storey is built apart and lifted afterwards.
 */
#include "Modelos/muros_de_edificio.h"

#include "Geo/azar.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		constexpr Rgb Blanco{255, 255, 255};

		// A shell box from A to B along the wall and T0 to T1 across it.
		void Pieza(CajasDeInterior& Cajas, bool ALoLargoDeY, int64_t A, int64_t B, int64_t T0, int64_t T1, int64_t Abajo, int64_t Arriba,
		           uint8_t Material, Rgb Color)
		{
			// Callers think in along and across. Here the two pairs are swapped onto x and y, so
			// the cutting code exists once for both directions.
			if (ALoLargoDeY) anadir_caja_de_obra(Cajas, T0, A, Abajo, T1, B, Arriba, Material, Color);
			else anadir_caja_de_obra(Cajas, A, T0, Abajo, B, T1, Arriba, Material, Color);
		}
	}

	// Use the returned reference at once, as anadir_caja_centrada does, because adding another box
	// may move the stored ones.
	CajaDeInterior& anadir_caja_de_obra(CajasDeInterior& Cajas, int64_t X0, int64_t Y0, int64_t Z0, int64_t X1, int64_t Y1, int64_t Z1, uint8_t Material,
	                                    Rgb Color)
	{
		CajaDeInterior& C = Cajas.AnadirCaja(X0, Y0, Z0, X1, Y1, Z1, Material, Color, 1);
		C.DeObra = 1;
		return C;
	}

	// Sweeps from inicio to fin, adding a full-height pier before each opening, then its sill,
	// lintel and pane. A run from -5000 to 5000, 5500 high, with an opening from -2500 to 2500 up
	// to 4200 gives two piers and a lintel. Openings are not clipped, so they must lie inside the
	// run and not overlap.
	void muro_con_huecos(CajasDeInterior& Cajas, bool a_lo_largo_de_y, int64_t T0, int64_t T1, int64_t inicio, int64_t fin, int64_t alto,
	                     uint8_t material, Rgb color, std::vector<HuecoDeMuro> huecos)
	{
		// Cursor only makes sense moving forward, so the openings must be in order of start. The
		// list is taken by value and the caller's own stays unsorted.
		std::stable_sort(huecos.begin(), huecos.end(), [](const HuecoDeMuro& A, const HuecoDeMuro& B) { return A.X0 < B.X0; });
		const int64_t M = (T0 + T1) / 2;
		int64_t Cursor = inicio;
		for (const HuecoDeMuro& H : huecos)
		{
			if (Cursor < H.X0 && alto >= 1) Pieza(Cajas, a_lo_largo_de_y, Cursor, H.X0, T0, T1, 0, alto, material, color);
			if (H.X0 < H.X1 && H.Abajo >= 1) Pieza(Cajas, a_lo_largo_de_y, H.X0, H.X1, T0, T1, 0, H.Abajo, material, color);
			if (H.X0 < H.X1 && H.Arriba < alto) Pieza(Cajas, a_lo_largo_de_y, H.X0, H.X1, T0, T1, H.Arriba, alto, material, color);
			// A base of 1 or more is what makes an opening a window. Its pane is 20 thick on the
			// wall's middle plane, at 6890 to 6910 for a wall from 6800 to 7000.
			if (H.Abajo >= 1) Pieza(Cajas, a_lo_largo_de_y, H.X0, H.X1, M - 10, M + 10, H.Abajo, H.Arriba, 6, Blanco);
			Cursor = H.X1;
		}
		if (Cursor < fin && alto >= 1) Pieza(Cajas, a_lo_largo_de_y, Cursor, fin, T0, T1, 0, alto, material, color);
	}

	void muro_con_huecos_en_x(CajasDeInterior& Cajas, int64_t Y0, int64_t Y1, int64_t Inicio, int64_t Fin, int64_t Alto, uint8_t Material,
	                          Rgb Color, std::vector<HuecoDeMuro> Huecos)
	{
		muro_con_huecos(Cajas, false, Y0, Y1, Inicio, Fin, Alto, Material, Color, std::move(Huecos));
	}

	void muro_con_huecos_en_y(CajasDeInterior& Cajas, int64_t X0, int64_t X1, int64_t Inicio, int64_t Fin, int64_t Alto, uint8_t Material,
	                          Rgb Color, std::vector<HuecoDeMuro> Huecos)
	{
		muro_con_huecos(Cajas, true, X0, X1, Inicio, Fin, Alto, Material, Color, std::move(Huecos));
	}

	std::vector<HuecoDeMuro> huecos_de_fachada::operator()(int64_t inicio, int64_t fin, bool con_puerta) const
	{
		std::vector<HuecoDeMuro> H;
		const int64_t W = AnchoDePuerta / 2;
		// A is a window's right edge: windows are 1200 wide, 2500 apart, and keep 600 of wall at
		// both ends. From -5000 to 5000 the edges are -3200, -700, 1800 and 4300. A door of 1600
		// drops the middle two, which come within 300 of it.
		for (int64_t A = inicio + 1800; A + 600 < fin; A += 2500)
		{
			const bool Libre = A <= -W - 300 || A - 1200 >= W + 300;
			if (!con_puerta || Libre) H.push_back({A - 1200, A, 900, Dintel});
		}
		if (con_puerta) H.push_back({-W, W, 0, 2400});
		return H;
	}

	void muros_de_planta(CajasDeInterior& Cajas, int64_t ML, int64_t MA, int64_t ZBase, int64_t Alto, uint8_t Material, Rgb Color, bool con_puerta,
	                     int64_t ancho_de_puerta)
	{
		// Window heads stop at 2100, or lower in a low storey so that 400 of wall stays above
		// them: a height of 2400 gives 2000.
		const huecos_de_fachada Ventanas{ancho_de_puerta, std::min<int64_t>(Alto - 400, 2100)};
		// Built in a list of its own so that the lift by ZBase touches these boxes only, not those
		// already in Cajas. Copying whole boxes keeps their DeObra mark.
		CajasDeInterior Planta;
		muro_con_huecos_en_y(Planta, ML - 300, ML, -MA, MA, Alto, Material, Color, Ventanas(-MA, MA, con_puerta));
		muro_con_huecos_en_y(Planta, -ML, -ML + 300, -MA, MA, Alto, Material, Color, Ventanas(-MA, MA, false));
		muro_con_huecos_en_x(Planta, -MA, -MA + 300, -ML, ML, Alto, Material, Color, Ventanas(-ML, ML, false));
		muro_con_huecos_en_x(Planta, MA - 300, MA, -ML, ML, Alto, Material, Color, Ventanas(-ML, ML, false));
		for (CajaDeInterior C : Planta.Cajas)
		{
			C.Min[2] += ZBase;
			C.Max[2] += ZBase;
			Cajas.Cajas.push_back(C);
		}
	}

	CajaDeInterior& anadir_caja_centrada(CajasDeInterior& Cajas, int64_t ML, int64_t MA, int64_t Z, int64_t Alto, uint8_t Material, Rgb Color)
	{
		CajaDeInterior& C = anadir_caja_de_obra(Cajas, -ML - 400, -MA - 400, Z, ML + 400, MA + 400, Z + Alto, Material, Color);
		C.ADosAguas = 1;
		return C;
	}

	// The remainder is taken unsigned, before the cast, so the result is 4, 5 or 6 and never
	// negative.
	int32_t plantas_de_bloque(uint64_t Semilla) { return int32_t(mezcla64(Semilla ^ 0x9a57a5u) % 3u) + 4; }

	CajasDeInterior estanteria(int64_t Ancho, int64_t Alto, uint64_t Semilla, bool ConGenero)
	{
		CajasDeInterior L;
		const int64_t A = Ancho / 2;
		const uint8_t Material = ConGenero ? 3 : 5;
		// min and max keep the lower corner below the upper one even for a negative Alto.
		L.AnadirCaja(-200, -A, std::min<int64_t>(Alto, 0), 200, -A + 40, std::max<int64_t>(Alto, 0), Material, Blanco, 1);
		L.AnadirCaja(-200, A - 40, std::min<int64_t>(Alto, 0), 200, A, std::max<int64_t>(Alto, 0), Material, Blanco, 1);
		const int64_t N = Alto / 450;
		for (int64_t I = 0; I <= N; ++I)
		{
			// Spreads N + 1 boards evenly. A height of 1800 gives N = 4 and bases 0, 412, 825,
			// 1237 and 1650. Below 450 N is 0, and the max avoids dividing by it.
			const int64_t Base = I * (Alto - 150) / std::max<int64_t>(N, 1);
			L.AnadirCaja(-200, -A, Base + 100, 200, A, Base + 130, Material, Blanco, 1);
			// The top board carries no goods.
			if (!ConGenero || I >= N) continue;
			uint64_t S = mezcla64(Semilla + 977u * uint64_t(I));
			for (int64_t Y = -A + 80; Y < A - 200;)
			{
				S = mezcla64(S);
				const Rgb Color{uint8_t((S >> 16) % 176 + 80), uint8_t((S >> 24) % 176 + 80), uint8_t((S >> 32) % 176 + 80)};
				L.AnadirCaja(-150, Y, Base + 130, 150, Y + 90 + int64_t(S % 130), Base + 250 + int64_t((S >> 8) % 230), 9, Color, 0);
				// The step repeats the S % 130 of the width and adds 115 where the width adds 90,
				// so neighbours are always 25 apart. Change both together.
				Y += int64_t(S % 130) + 115;
			}
		}
		return L;
	}

	void fila_de_asientos(CajasDeInterior& Cajas, int64_t X, int64_t Desde, int64_t Hasta)
	{
		const CajasDeInterior Silla = cajas_de_silla({80, 140, 120});
		// Both ends are included: 1800 to 4800 gives six seats. Nothing is added when Hasta is
		// below Desde.
		for (int64_t Y = Desde; Y <= Hasta; Y += 600) Cajas.Insertar(Silla, X, Y, 2);
	}
}
