// The day's incidents on the carriageway of a cell: flood and snow bands over the
// road, closure barriers, cone tapers and lines, the works board and the scene of
// each incident, all as plain boxes and bands of the cell record.
#include "RedVial/seccion_de_via.h"
#include "Geo/aritmetica.h"
#include "Urbanismo/ayudas_de_los_pasos.h"
#include "RedVial/ayudas_del_eje.h"
#include "Urbanismo/pasos_del_vestido.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	using namespace vestido;

	namespace
	{
		constexpr geo::ColorLineal ColorDeBarrera{0.92f, 0.75f, 0.05f, 1};
		constexpr geo::ColorLineal ColorDelTablon{0.95f, 0.6f, 0.05f, 1};
		constexpr geo::ColorLineal ColorDeCono{0.9f, 0.28f, 0.04f, 1};
		constexpr geo::ColorLineal ColorDeFranjaDeCono{0.92f, 0.92f, 0.9f, 1};
		constexpr geo::ColorLineal ColorDeMaquina{0.85f, 0.62f, 0.2f, 1};
		constexpr geo::ColorLineal ColorDeTierra{0.42f, 0.32f, 0.2f, 1};
		constexpr geo::ColorLineal ColorDelPrimerCoche{0.55f, 0.06f, 0.1f, 1};
		constexpr geo::ColorLineal ColorDelSegundoCoche{0.55f, 0.57f, 0.6f, 1};
		constexpr geo::ColorLineal ColorDeBaliza{0.9f, 0.15f, 0.1f, 1};
		constexpr geo::ColorLineal ColorDeRoca{0.36f, 0.33f, 0.29f, 1};

		BloqueEnCelda caja(PuntoPlano P, PuntoPlano D, double Largo, double Ancho, double Base, double Techo, const geo::ColorLineal& Color)
		{
			return {P.X, P.Y, D.X, D.Y, Largo, Ancho, Base, Techo, Color};
		}

		// One piece of road under one incident, with what its objects need.
		struct Obra
		{
			RedDeCelda& Salida;
			const CeldaAVestir& C;
			const TramoDeCalzada& T;
			double Largo = 0;

			PuntoPlano En(double S, double Lateral) const { return punto_lateral(T, Largo, S, Lateral); }
			// Clamped because tapers and boards stand up to 60 m outside the stretch and may pass
			// the end of the piece; there the direction of the end holds.
			PuntoPlano Direccion(double S) const
			{
				const PuntoDelEje P = punto_del_eje_a_distancia(T, std::clamp(S, 0.0, Largo));
				return {P.DX, P.DY};
			}

			// The road surface under a point: the nearest sampled run point within 15 m, else the ground.
			double Superficie(PuntoPlano P) const
			{
				// Starting at 15 m squared makes the limit and the nearest search one comparison;
				// a sample exactly 15 m away does not count.
				double Mejor = 15000.0 * 15000.0;
				const PuntoDeCelda* Cerca = nullptr;
				// The sampled runs lie inside the window: farther than 15 m from it none is near.
				const bool bLejos = P.X < C.X0 - 15000.0 || P.X > C.X0 + C.Lado + 15000.0 || P.Y < C.Y0 - 15000.0 || P.Y > C.Y0 + C.Lado + 15000.0;
				if (!bLejos)
					for (const TramoEnCelda& R : Salida.Tramos)
						for (const PuntoDeCelda& Q : R.Puntos)
						{
							const double DX = Q.X - P.X, DY = Q.Y - P.Y, D2 = DX * DX + DY * DY;
							if (D2 < Mejor) Mejor = D2, Cerca = &Q;
						}
				// The height is that of the nearest sample, without interpolation. Where neither a
				// sample nor ground is found, the height is 0.
				if (Cerca) return Cerca->Z;
				const AlturaEnCelda A = altura_en_celda(C.Malla, std::llround(P.X), std::llround(P.Y));
				return A.Encontrada ? A.Altura : 0;
			}

			void Anadir(const BloqueEnCelda& B) const
			{
				// The centre alone decides, so a box that crosses the border is kept whole by the
				// cell that holds its centre.
				if (en_la_celda(C, B.X, B.Y)) Salida.ElementosDeObra().push_back({B});
			}

			// Cones from (S0, O0) to (S1, O1) in the piece's distance and lateral, 10 m apart.
			void LineaDeConos(double S0, double O0, double S1, double O1) const
			{
				// The count is rounded down, so gaps are 10 m or a little more: a taper 60 m long
				// and 3.5 m across measures 60.1 m and gets 6 gaps, 7 cones. Under 20 m there is
				// one gap, with a cone at each end, which also avoids dividing by zero.
				int64_t K = int64_t(std::hypot(S1 - S0, O1 - O0) / 10000.0);
				if (K < 2) K = 1;
				// All cones of a line are turned as at its start, even on a bend.
				const PuntoPlano D = Direccion(S0);
				for (int64_t J = 0; J <= K; ++J)
				{
					const double F = double(J) / double(K);
					const PuntoPlano P = En(S0 + F * (S1 - S0), O0 + F * (O1 - O0));
					if (!en_la_celda(C, P.X, P.Y)) continue;
					const double Base = Superficie(P);
					// Each cone is three boxes stacked without gaps, narrowing upwards to 700 mm,
					// with the pale stripe from 450 to 550 mm.
					Salida.ElementosDeObra().push_back({caja(P, D, 180, 180, Base, Base + 450, ColorDeCono)});
					Salida.ElementosDeObra().push_back({caja(P, D, 140, 140, Base + 450, Base + 550, ColorDeFranjaDeCono)});
					Salida.ElementosDeObra().push_back({caja(P, D, 100, 100, Base + 550, Base + 700, ColorDeCono)});
				}
			}

			// (desde, lateral_desde, hasta, lateral_hasta): the same line under its name in the works plan.
			void linea_de_conos(double desde, double lateral_desde, double hasta, double lateral_hasta) const
			{
				LineaDeConos(desde, lateral_desde, hasta, lateral_hasta);
			}
		};
	}

	// Returns the boxes of an incident's scene around P, where D is the unit direction of travel
	// and B the height they stand on. Types without a scene give an empty list.
	std::vector<BloqueEnCelda> elementos_de_obra(uint8_t Tipo, PuntoPlano P, PuntoPlano D, double B, uint64_t Semilla)
	{
		const PuntoPlano N{-D.Y, D.X};
		// A runs along the travel direction and L along its normal, so the same offsets serve both
		// sides of the road once the caller flips D.
		const auto en = [&](double A, double L) { return PuntoPlano{P.X + A * D.X + L * N.X, P.Y + A * D.Y + L * N.Y}; };
		std::vector<BloqueEnCelda> Cajas;
		switch (Tipo)
		{
		case 0:
			Cajas.push_back(caja(P, D, 2600, 1200, B, B + 2800, ColorDeMaquina));
			Cajas.push_back(caja(en(6000, 0), D, 2000, 1300, B, B + 900, ColorDeTierra));
			break;
		case 1:
		{
			Cajas.push_back(caja(en(-3000, 0), D, 2200, 900, B + 200, B + 1450, ColorDelPrimerCoche));
			// The second car is turned by 0.30 to 0.89 radians from the road; a seed with
			// remainder 25 gives 0.55.
			const double Giro = double(Semilla % 60) * 0.01 + 0.3, CG = std::cos(Giro), SG = std::sin(Giro);
			Cajas.push_back(caja(en(2500, 300), {CG * D.X - SG * D.Y, CG * D.Y + SG * D.X}, 2100, 880, B + 200, B + 1400, ColorDelSegundoCoche));
			Cajas.push_back(caja(en(-30000, 0), D, 60, 350, B, B + 600, ColorDeBaliza));
			break;
		}
		case 3:
			for (uint64_t K = 0; K < 7; ++K)
			{
				// Each rock draws all its values from one hash of seed and index, so the same seed
				// gives the same rocks. V lies between 250 and 849; V = 500 gives sides of 500 and
				// 400 and a height of 600.
				const uint64_t R = splitmix64(Semilla + K);
				const double A = double(int64_t((R >> 24) % 9000) - 4500), L = double(int64_t((R >> 40) % 2400) - 1200);
				const double Fi = double((R >> 16) % 628) * 0.01, V = double(R % 600 + 250);
				Cajas.push_back(caja(en(A, L), {std::cos(Fi), std::sin(Fi)}, V, 0.8 * V, B, B + 1.2 * V, ColorDeRoca));
			}
			break;
		default: break;
		}
		return Cajas;
	}

	void obras_en_calzada(RedDeCelda& Salida, const CeldaAVestir& C)
	{
		const std::vector<EjeVia>& Ejes = C.Red.Ejes;
		for (const IncidenciaDeVia& Inc : Salida.Incidencias)
		{
			if (Inc.Tipo == 5) continue;
			for (const TramoDeCalzada& T : C.Red.Tramos)
			{
				// One incident may cover several pieces of the same axis, so the search goes on
				// after a match. Pieces whose axis index is out of range are passed over.
				if (T.Eje >= Ejes.size() || Ejes[T.Eje].Clave != Inc.Clave) continue;
				const SeccionDeVia S = seccion_del_eje(Ejes[T.Eje]);
				const double N = S.CarrilesPorSentido(), W = S.AnchoDeCarril, Med = S.MedianaMedia(), Int = S.ArcenInterior, Ext = S.ArcenExterior;
				const double G = distancia_de_fraccion(T, Inc.T0), H = distancia_de_fraccion(T, Inc.T1);
				// The incident's fractions are turned into distances along this piece; an overlap
				// under 1 m, or a reversed one, draws nothing.
				if (H - G < 1000.0) continue;
				const Obra O{Salida, C, T, longitud_de_traza(T)};

				// These types add the band and then go on to the cones and barriers below like the
				// others; only the scene at the middle comes out empty for them.
				if (Inc.Tipo == 2 || Inc.Tipo == 4)
				{
					// The band over the whole roadway, a point every 10 m: each cell keeps its own
					// stretch and one point on either side of it, on the ground at the window's edge,
					// so neighbouring cells' bands meet and none hangs over ground it does not hold.
					std::vector<BandaDeObra>& Lista = Salida.LineasDeObra(Inc.Tipo);
					const int32_t SemiAncho = int32_t(N * W + Med + Int + Ext + 1500.0);
					BandaDeObra Banda{{{}, SemiAncho}};
					bool bHabiaDentro = false;
					PuntoDeCelda Previo;
					bool bHayPrevio = false;
					// A single point makes no band. Clearing keeps the half width, so the same
					// object serves the next stretch.
					const auto cerrar = [&] {
						if (Banda.Puntos.size() >= 2) Lista.push_back(Banda);
						Banda.Puntos.clear();
					};
					// The extra millimetre keeps the last point when the length is a multiple of
					// 10 m and rounding puts D just past H.
					for (double D = G; D <= H + 1.0; D += 10000.0)
					{
						const PuntoPlano P = O.En(D, 0);
						const int32_t X = int32_t(std::llround(P.X)), Y = int32_t(std::llround(P.Y));
						const bool bDentro = en_la_celda(C, X, Y);
						const PuntoDeCelda Punto{X, Y, bDentro ? int32_t(std::llround(O.Superficie({double(X), double(Y)}) + 60.0))
						                                  : suelo_en_la_ventana(C, X, Y) + 60};
						if (bDentro)
						{
							// On entering the cell the point before the border is added first. For
							// points out, in, in, out, the band holds all four.
							if (!bHabiaDentro && bHayPrevio) Banda.Puntos.push_back(Previo);
							Banda.Puntos.push_back(Punto);
						}
						else if (bHabiaDentro)
						{
							Banda.Puntos.push_back(Punto);
							cerrar();
						}
						bHabiaDentro = bDentro;
						Previo = Punto, bHayPrevio = true;
					}
					cerrar();
				}

				// A = 1 is the side that travels with growing distance and A = -1 the other;
				// laterals are multiplied by it. Y is the end of the incident that this side's
				// traffic reaches first.
				for (int A : {1, -1})
				{
					if (Inc.Lado != 0 && Inc.Lado != A) continue;
					const double Y = A > 0 ? G : H;
					const double Borde = Med + Int + N * W, E = A * Borde;
					if (Inc.Cortada)
					{
						const double M = A * std::max(Med, 0.0);
						double Desde = M, Hasta = E;
						// Without a median, a closure of both sides spans the whole road from edge
						// to edge instead of one half.
						if (Inc.Lado == 0 && !(Med > 0)) Desde = -Borde, Hasta = Borde;
						for (double D : {G, H})
						{
							const PuntoPlano P = O.En(D, (Desde + Hasta) * 0.5), Dir = O.Direccion(D);
							if (!en_la_celda(C, P.X, P.Y)) continue;
							const double Base = O.Superficie(P);
							// The box lies across the road and is centred between its ends, hence
							// half the span as its length.
							O.Anadir(caja(P, {-Dir.Y, Dir.X}, std::abs(Hasta - Desde) * 0.5, 300, Base, Base + 1100, ColorDeBarrera));
						}
						// The taper begins at the outer edge 60 m ahead and reaches the inner edge
						// at the closure, leading traffic off the full width.
						O.LineaDeConos(Y - A * 60000.0, E, Y, M);
					}
					else
					{
						// Centro is the middle of the outermost lane and L its inner edge. With
						// two lanes of 3500, a median half of 1000 and an inner shoulder of 500,
						// Centro is 6750 and L is 5000.
						const double Centro = Med + Int + (std::max(N - 1.0, 0.0) + 0.5) * W, L = A * (Centro - W * 0.5);
						O.LineaDeConos(Y - A * 60000.0, E, Y, L);
						O.linea_de_conos(std::min(G, H), L, std::max(G, H), L);
						const PuntoPlano P = O.En(Y - A * 60000.0, A * Centro);
						const double Base = O.Superficie(P);
						O.Anadir(caja(P, O.Direccion(Y), 120, 900, Base + 300, Base + 2300, ColorDelTablon));
						const double Mitad = (G + H) * 0.5;
						const PuntoPlano Q = O.En(Mitad, A * Centro), Dir = O.Direccion(Mitad);
						// The seed depends on the axis index and the incident's key, so rebuilding
						// from the same network sets the scene out alike.
						const uint64_t Semilla = splitmix64(uint64_t(T.Eje)) ^ Inc.Clave;
						// The direction is flipped for the opposite side, so offsets behind the
						// scene fall towards its oncoming traffic.
						for (const BloqueEnCelda& B : elementos_de_obra(Inc.Tipo, Q, {A * Dir.X, A * Dir.Y}, O.Superficie(Q), Semilla)) O.Anadir(B);
					}
				}
			}
		}
	}
}
