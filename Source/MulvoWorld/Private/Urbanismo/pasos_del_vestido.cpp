/*
 * Adds to a cell's record what dresses its roads: auxiliary lanes at links, toll plazas, service
 * areas, barriers, lamps, screens and ditches. The earlier steps work from the network and append
 * strips, painted quads and plazas; the last two walk the sampled runs already in the record. The
 * step for road edges also reads the strips and plazas, so it has to come after the steps that add
 * them. Lengths are in millimetres, and a test against the cell decides which cell keeps each
 * element.
 */
#include "Urbanismo/pasos_del_vestido.h"

#include "RedVial/area_de_servicio.h"
#include "RedVial/malla_de_area.h"
#include "RedVial/peajes.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/ayudas_de_los_pasos.h"
#include "RedVial/ayudas_del_eje.h"
#include "Urbanismo/tramos_junto_a_la_via.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena
{
	using namespace vestido;

	namespace
	{
		double largo_de(const TramoDeCalzada& T) { return longitud_de_traza(T); }

		// The quad of painted line with these four corners when its first lies in the cell.
		void pintar_si_empieza_dentro(RedDeCelda& Salida, const CeldaAVestir& C, const std::array<PuntoPlano, 4>& Esquinas)
		{
			// Testing one corner gives a quad that straddles the border to the cell holding that
			// corner, whole.
			if (!en_la_celda(C, Esquinas[0].X, Esquinas[0].Y)) return;
			PolilineaMm Q;
			for (const PuntoPlano& P : Esquinas) Q.push_back(en_el_suelo(C, P));
			Salida.AreasPintadas.push_back(std::move(Q));
		}

		// The auxiliary lane, its lines, the gore and its chevrons where one end E of a link
		// meets the motorway piece M at distance H along it.
		void carril_en_el_extremo(RedDeCelda& Salida, const CeldaAVestir& C, const TramoDeCalzada& M, const EjeVia& Autopista,
		                          PuntoPlano E, PuntoPlano F, double SemiAnchoDelRamal, double H)
		{
			const double Largo = largo_de(M);
			const SeccionDeVia S = seccion_del_eje(Autopista);
			const double W = S.MedianaMedia() + S.ArcenInterior + S.AnchoDeCarril * S.CarrilesPorSentido();
			const PuntoDelEje P = punto_del_eje_a_distancia(M, std::clamp(H, 0.0, Largo));
			// The cross product tells on which side of the motorway the link ends: 1 to the side
			// of the normal (-DY, DX), -1 to the other. All laterals below are multiplied by it.
			const double V = P.DX * (E.Y - P.Y) - P.DY * (E.X - P.X) > 0 ? 1.0 : -1.0;
			// The sign along the motorway that leads on from F through E, so the auxiliary lane
			// stretches away from the link and not back beside it.
			const double A = P.DX * (E.X - F.X) + P.DY * (E.Y - F.Y) > 0 ? 1.0 : -1.0;
			const auto lateral = [&](double Dist, double Desplazamiento) { return punto_lateral(M, Largo, Dist, V * Desplazamiento); };

			// The widening strip, tapering to nothing from 150 m to 250 m; it runs one station past
			// the window so the neighbour's strip meets it.
			FranjaDeCalzada Franja;
			const auto cerrar = [&] {
				if (Franja.BordeA.size() >= 2) Salida.Franjas.push_back(Franja);
				Franja = {};
			};
			const auto interior_fuera = [&](double K) {
				const PuntoPlano Q = lateral(H + K * A, W);
				return !en_la_celda(C, Q.X, Q.Y);
			};
			for (double K = 0; K <= 250000.0; K += 12500.0)
			{
				// A station is dropped only when it and both neighbours are outside, which leaves
				// one extra station at each crossing. A strip that leaves the cell and comes back
				// is closed and begun again.
				if (interior_fuera(K) && interior_fuera(K - 12500.0) && interior_fuera(K + 12500.0))
				{
					cerrar();
					continue;
				}
				// Full width of 3.5 m up to 150 m, then a straight taper: at 200 m it is 1750 and
				// at 250 m it is 0.
				const double Ancho = K < 150000.0 ? 3500.0 : 3500.0 * std::max(0.0, (250000.0 - K) / 100000.0);
				Franja.BordeInterior().push_back(en_el_suelo(C, lateral(H + K * A, W)));
				// The extra millimetre keeps the two edges apart at the tip, where the width is 0.
				Franja.BordeExterior().push_back(en_el_suelo(C, lateral(H + K * A, W + 1.0 + Ancho)));
			}
			cerrar();

			// The broken line between the through lanes and the auxiliary lane: 1 m dashes every 2 m.
			for (double K = 0; K <= 248000.0; K += 2000.0)
			{
				const double S1 = H + K * A, S2 = H + (K + 1000.0) * A;
				pintar_si_empieza_dentro(Salida, C, {lateral(S1, W - 200), lateral(S2, W - 200), lateral(S2, W + 200), lateral(S1, W + 200)});
			}
			// The continuous edge line of the auxiliary lane along its full width.
			const double O = W + 3500.0;
			// Twelve quads of 12.5 m end exactly at 150 m, where the lane begins to narrow. The
			// line lies inside the lane's outer edge.
			for (double K = 0; K <= 137500.0; K += 12500.0)
			{
				const double S1 = H + K * A, S2 = H + std::min(K + 12500.0, 150000.0) * A;
				pintar_si_empieza_dentro(Salida, C, {lateral(S1, O - 300), lateral(S2, O - 300), lateral(S2, O), lateral(S1, O)});
			}

			// The gore between the link and the motorway, 60 m from the link's end.
			double GX = F.X - E.X, GY = F.Y - E.Y;
			// The floor of 1 avoids a division by zero when both ends of the link coincide.
			const double GL = std::max(std::hypot(GX, GY), 1.0);
			GX /= GL, GY /= GL;
			// Starts on the link's edge that faces the motorway: half its width from E, back
			// towards the axis.
			const PuntoPlano G0{E.X + V * SemiAnchoDelRamal * P.DY, E.Y - V * SemiAnchoDelRamal * P.DX};
			const auto en_ramal = [&](double J) { return PuntoPlano{G0.X + J * GX, G0.Y + J * GY}; };
			// The matching point on the motorway is the nearest abscissa to the link's edge, taken
			// at the lanes' outer edge, so the gore follows the motorway's bend.
			const auto en_autopista = [&](double J) {
				double D = 0, Hueco = 0;
				abscisa_mas_cercana(M, en_ramal(J), D, Hueco);
				return lateral(D, W);
			};
			FranjaDeCalzada Nariz;
			Nariz.ConservaMarcas = 1;
			bool bDentro = false;
			for (double J = 0; J <= 60000.0; J += 10000.0)
			{
				const PuntoPlano PA = en_autopista(J), PR = en_ramal(J);
				// Unlike the widening strip, the gore is not cut: if any of its fourteen points
				// lies in the cell, the cell takes all of it.
				bDentro = bDentro || en_la_celda(C, PA.X, PA.Y) || en_la_celda(C, PR.X, PR.Y);
				Nariz.BordeInterior().push_back(en_el_suelo(C, PA));
				Nariz.BordeExterior().push_back(en_el_suelo(C, PR));
			}
			if (!bDentro) return;
			Salida.Franjas.push_back(std::move(Nariz));
			// Nine slanted stripes, with the link side 8 m further on than the motorway side. The
			// last ones are held at 60 m: the stripe at 54 m has both link corners there and ends
			// in a point.
			for (double J = 6000.0; J <= 54000.0; J += 6000.0)
				pintar_si_empieza_dentro(Salida, C, {en_autopista(J), en_ramal(std::min(J + 8000.0, 60000.0)),
				                                     en_ramal(std::min(J + 8400.0, 60000.0)), en_autopista(J + 400.0)});
		}

		struct Caja
		{
			// The limits start inverted so the first point sets all four. The box of a piece
			// without points stays inverted and is near nothing.
			double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
			bool Cerca(PuntoPlano P, double Margen) const { return P.X >= X0 - Margen && P.X <= X1 + Margen && P.Y >= Y0 - Margen && P.Y <= Y1 + Margen; }
		};

		// The first motorway piece whose nearest distance to E is a link's reach from it. A piece
		// whose box, grown by that reach, leaves E out cannot be it, so its long search is skipped.
		bool pieza_de_autopista(const CeldaAVestir& C, const std::vector<Caja>& Cajas, PuntoPlano E, double SemiAnchoDelRamal, size_t& Pieza,
		                        double& H)
		{
			const std::vector<EjeVia>& Ejes = C.Red.Ejes;
			for (size_t I = 0; I < C.Red.Tramos.size(); ++I)
			{
				const TramoDeCalzada& T = C.Red.Tramos[I];
				if (T.Eje >= Ejes.size() || Ejes[T.Eje].Clase != 0) continue;
				if (!Cajas[I].Cerca(E, double(Ejes[T.Eje].SemiAncho) + 1000.0 + 2.0 * SemiAnchoDelRamal + 1.0)) continue;
				double D = 0, Hueco = 0;
				abscisa_mas_cercana(T, E, D, Hueco);
				const double R = double(Ejes[T.Eje].SemiAncho);
				// The link's end must lie at the motorway's edge, with 1 m of slack and the link's
				// full width outside it. For half widths of 13000 and 4000, the distance must be
				// between 12000 and 22000.
				if (Hueco > R - 1000.0 && Hueco < R + 1000.0 + 2.0 * SemiAnchoDelRamal)
				{
					Pieza = I, H = D;
					return true;
				}
			}
			return false;
		}

		double altura_del_plano(const AreaDeServicio& A, double X, double Y)
		{
			// The plane slopes only along the direction of advance and is level across it.
			return ((X - A.X) * A.AvanceX + (Y - A.Y) * A.AvanceY) * A.PendienteLongitudinal() + A.Z;
		}

		// The ground where it stands above the area's plane, else the plane.
		PuntoDeCelda en_el_area(const CeldaAVestir& C, const AreaDeServicio& A, PuntoPlano P)
		{
			const AlturaEnCelda S = altura_en_celda(C.Malla, std::llround(P.X), std::llround(P.Y));
			const double Plano = altura_del_plano(A, P.X, P.Y);
			const double Z = S.Encontrada && double(S.Altura) > Plano ? double(S.Altura) : Plano;
			return {int32_t(std::llround(P.X)), int32_t(std::llround(P.Y)), int32_t(std::llround(Z))};
		}

		// Offset lines of a run: the samples that pass, at the offset, split where one fails.
		template <typename F> void linea_desplazada(std::vector<PolilineaMm>& Salida, const TramoEnCelda& T, double D, F&& Pasa)
		{
			// Appends to the list without emptying it, so callers clear it between uses.
			Salida.emplace_back();
			const size_t N = std::min(T.Puntos.size(), T.Direcciones.size());
			for (size_t I = 0; I < N; ++I)
			{
				PuntoDeCelda P = punto_desplazado(T, I, D);
				// The test receives the point by reference and may change it before it is stored;
				// the ditches set their height this way.
				if (Pasa(I, P))
					Salida.back().push_back(P);
				else if (!Salida.back().empty())
					Salida.emplace_back();
			}
			quitar_lineas_cortas(Salida);
		}

		// A sample without an abscissa counts as 0, which the tests for a minimum distance from
		// the start then reject.
		double distancia_en(const TramoEnCelda& T, size_t I) { return I < T.Abscisas().size() ? double(T.Abscisas()[I]) : 0.0; }
		bool realzada(const TramoEnCelda& T, size_t I) { return I < T.Realces.size() && T.Realces[I] > 0.f; }

		// +1 where the run bends right through a circle under 350 m, -1 left, 0 elsewhere.
		std::vector<int8_t> curvas_cerradas(const TramoEnCelda& T)
		{
			// The first and last samples stay 0, as a curve needs a neighbour on both sides.
			std::vector<int8_t> Lados(T.Puntos.size(), 0);
			for (size_t I = 1; I + 1 < T.Puntos.size(); ++I)
			{
				const PuntoDeCelda &A = T.Puntos[I - 1], &B = T.Puntos[I], &D = T.Puntos[I + 1];
				const double X1 = double(B.X) - A.X, Y1 = double(B.Y) - A.Y, X2 = double(D.X) - B.X, Y2 = double(D.Y) - B.Y;
				const double Cruz = X1 * Y2 - Y1 * X2, L1 = std::hypot(X1, Y1), L2 = std::hypot(X2, Y2);
				// Straight stretches and repeated points are skipped; they would divide by almost
				// nothing.
				if (std::abs(Cruz) < 1e-6 || L1 < 1.0 || L2 < 1.0) continue;
				const double Cuerda = std::hypot(double(D.X) - A.X, double(D.Y) - A.Y);
				// Radius of the circle through three points: the product of the sides over twice
				// the cross product. Two 20 m steps at a right angle give a chord of 28284 and a
				// radius of about 14.1 m, well under the limit.
				if (L1 * L2 * Cuerda / (2.0 * std::abs(Cruz)) < 350000.0) Lados[I] = Cruz > 0 ? 1 : -1;
			}
			return Lados;
		}

		bool fuera_de_poblado(const std::vector<ZonaUrbana>& Zonas, double X, double Y)
		{
			// Without zones every point counts as outside; a point exactly on a zone's radius does
			// too.
			return std::none_of(Zonas.begin(), Zonas.end(), [&](const ZonaUrbana& Z) { return std::hypot(X - Z.X, Y - Z.Y) < Z.Radio; });
		}
	}

	void carriles_de_enlace(RedDeCelda& Salida, const CeldaAVestir& C)
	{
		// The boxes are measured once per call, since every link end is compared with them.
		std::vector<Caja> Cajas(C.Red.Tramos.size());
		for (size_t I = 0; I < C.Red.Tramos.size(); ++I)
			for (const PuntoPlano& P : C.Red.Tramos[I].Puntos)
			{
				Caja& K = Cajas[I];
				K.X0 = std::min(K.X0, P.X), K.Y0 = std::min(K.Y0, P.Y), K.X1 = std::max(K.X1, P.X), K.Y1 = std::max(K.Y1, P.Y);
			}
		// Everything one link end lays lies within 300 m of it (250 m of lane along the motorway,
		// the gore, the motorway's width): ends farther from the window add nothing to it.
		const Caja Ventana{C.X0, C.Y0, C.X0 + C.Lado, C.Y0 + C.Lado};
		for (const EjeVia& Ramal : C.Red.Ejes)
		{
			if (Ramal.Clase != 6) continue;
			const PuntoPlano A{double(Ramal.X0), double(Ramal.Y0)}, B{double(Ramal.X1), double(Ramal.Y1)};
			// Each end takes its turn as E, with the other as F, so one link can lay two auxiliary
			// lanes.
			for (const auto& [E, F] : {std::pair{A, B}, std::pair{B, A}})
			{
				if (!Ventana.Cerca(E, 400000.0)) continue;
				size_t Pieza = 0;
				double H = 0;
				if (!pieza_de_autopista(C, Cajas, E, double(Ramal.SemiAncho), Pieza, H)) continue;
				const TramoDeCalzada& M = C.Red.Tramos[Pieza];
				carril_en_el_extremo(Salida, C, M, C.Red.Ejes[M.Eje], E, F, double(Ramal.SemiAncho), H);
			}
		}
	}

	void peajes_de_autopista(RedDeCelda& Salida, const CeldaAVestir& C)
	{
		for (const PeajeEnTramo& P : peajes_en_tramos(C.Red.Tramos, C.Red.Ejes))
		{
			const TramoDeCalzada& T = C.Red.Tramos[size_t(P.Tramo)];
			const double Largo = largo_de(T);
			const auto en = [&](double K, double Lateral) { return punto_lateral(T, Largo, P.Distancia + K, Lateral); };
			bool bToca = false;
			// The axis is sampled every 20 m over the 480 m of the plaza; a cell with none of
			// these points adds nothing for it.
			for (double K = -240000.0; K <= 240000.0 && !bToca; K += 20000.0)
			{
				const PuntoPlano Q = en(K, 0);
				bToca = en_la_celda(C, Q.X, Q.Y);
			}
			if (!bToca) continue;
			// Every cell the plaza touches lists it here, because the rails and median barriers
			// near it depend on it. Only the cell holding its centre adds the booths, further
			// down.
			Salida.PlazasDePeaje.push_back({P});

			// The pavement widened on both sides for the booths, full for 40 m each way and gone at 240 m.
			const double Ensanche = P.CentroDelCarrilExterior + 22400.0 - P.BordeDeCalzada;
			for (double Q : {-1.0, 1.0})
			{
				FranjaDeCalzada F;
				for (double K = -240000.0; K <= 240000.0; K += 10000.0)
				{
					// The factor is one over 200 m: at 140 m from the booths the widening is 1 -
					// 100000 * 0.000005 = 0.5 of its full value.
					const double T0 = std::abs(K) <= 40000.0 ? 1.0 : std::max(0.0, 1.0 - (std::abs(K) - 40000.0) * 0.000005);
					F.BordeInterior().push_back(en_el_suelo(C, en(K, Q * P.BordeDeCalzada)));
					// The millimetre added to the outer edge stops the strip from collapsing at
					// 240 m, where the widening is 0.
					F.BordeExterior().push_back(en_el_suelo(C, en(K, Q * (1.0 + P.BordeDeCalzada + Ensanche * T0))));
				}
				Salida.Franjas.push_back(std::move(F));
			}
			// Paved across the median.
			FranjaDeCalzada Mediana;
			for (double K = -240000.0; K <= 240000.0; K += 10000.0)
			{
				Mediana.BordeInterior().push_back(en_el_suelo(C, en(K, -P.BordeDeCalzada)));
				Mediana.BordeExterior().push_back(en_el_suelo(C, en(K, P.BordeDeCalzada)));
			}
			Salida.Franjas.push_back(std::move(Mediana));
			// Six bars before the booths on each side, 3.2 m across, 5.2 m apart.
			for (double Q : {-1.0, 1.0})
			{
				const double Y = Q * 15000.0;
				for (int J = -1; J <= 4; ++J)
				{
					// J runs from -1 to 4, so one bar lies inside the outer lane's centre and four
					// beyond it. With that centre at 10 m, the bars are at 4.8, 10, 15.2, 20.4,
					// 25.6 and 30.8 m.
					const double Centro = Q * (J * 5200.0 + P.CentroDelCarrilExterior);
					pintar_si_empieza_dentro(Salida, C, {en(Y - 200, Centro - 1600), en(Y - 200, Centro + 1600), en(Y + 200, Centro + 1600),
					                                     en(Y + 200, Centro - 1600)});
				}
			}
			if (en_la_celda(C, P.X, P.Y))
			{
				CasetaDePeaje Caseta;
				// Copies the shared part of the plaza into the booth record; the height is the one
				// value added here.
				static_cast<PeajeEnTramo&>(Caseta) = P;
				Caseta.Altura = suelo_en_la_ventana(C, P.X, P.Y);
				Salida.Peajes.push_back(Caseta);
			}
		}
	}

	void barreras_de_peaje(RedDeCelda& Salida, const CeldaAVestir& C)
	{
		for (const PeajeDeSalida& P : peajes_de_salida(C.Red.Tramos, C.Red.Ejes))
		{
			if (!en_la_celda(C, P.X, P.Y)) continue;
			BarreraDePeaje B;
			static_cast<PeajeDeSalida&>(B) = P;
			const AlturaEnCelda S = altura_en_celda(C.Malla, std::llround(P.X), std::llround(P.Y));
			// Where the mesh has no ground under the barrier, its height is 0.
			B.Altura = S.Encontrada ? S.Altura : 0;
			Salida.BarrerasDePeaje().push_back(B);
		}
	}

	// The cell lists the areas whose centre (54 m beyond the platform edge) lies in it, so their
	// structures are built with the cell; the platform's tiles and markings go to every cell they
	// fall in.
	void vestir_areas_de_servicio(RedDeCelda& Salida, const CeldaAVestir& C)
	{
		for (const AreaDeServicio& A : C.Red.Areas)
		{
			const auto en_area = [&](double S, double T) { return PuntoPlano{A.X + S * A.AvanceX + T * A.NormalX(), A.Y + S * A.AvanceY + T * A.NormalY()}; };
			const PuntoPlano Centro = en_area(0, A.SemiAncho + 54000.0);
			if (en_la_celda(C, Centro.X, Centro.Y)) Salida.Areas.push_back(A);
			// The platform (340 m by 64 m) reaches no further than 180 m from its centre.
			const double Margen = 180000.0;
			if (Centro.X < C.X0 - Margen || Centro.X >= C.X0 + C.Lado + Margen || Centro.Y < C.Y0 - Margen || Centro.Y >= C.Y0 + C.Lado + Margen)
				continue;
			for (int I = 0; I <= 16; ++I)
				for (int J = 0; J <= 3; ++J)
				{
					// Seventeen tiles of 20 m by four of 16 m cover the platform, from -170 m to
					// 170 m along and from 22 m to 86 m beyond the road's edge.
					const double S = 20000.0 * I - 170000.0, T = A.SemiAncho + 22000.0 + 16000.0 * J;
					const PuntoPlano Medio = en_area(S + 10000.0, T + 8000.0);
					// The tile's middle decides the cell, so neighbouring cells share out the
					// platform without laying a tile twice.
					if (!en_la_celda(C, Medio.X, Medio.Y)) continue;
					const PuntoDeCelda M = en_el_area(C, A, Medio);
					Explanada Baldosa{{M.X, M.Y, M.Z, {}}};
					// The outline also passes through the middle of both long sides, so the tile
					// has a height every 10 m along the road.
					for (const auto& [U, V] : {std::pair{S, T}, {S + 10000.0, T}, {S + 20000.0, T}, {S + 20000.0, T + 16000.0},
					                           {S + 10000.0, T + 16000.0}, {S, T + 16000.0}})
						Baldosa.Contorno.push_back(en_el_area(C, A, en_area(U, V)));
					Salida.Cruces.push_back(std::move(Baldosa));
				}
			ModeloDeAreaDeServicio Dibujo;
			modelo_de_area_de_servicio(Dibujo, A, disposicion_del_area_de_servicio(A, C.Anio));
			for (const CuadroDeMarca& Q : Dibujo.Marcas)
			{
				// The middle between opposite corners decides which cell paints the mark.
				const double MX = (Q.Esquinas[0].X + Q.Esquinas[2].X) * 0.5, MY = (Q.Esquinas[0].Y + Q.Esquinas[2].Y) * 0.5;
				if (!en_la_celda(C, MX, MY)) continue;
				PolilineaMm Poligono;
				for (const PuntoPlano& P : Q.Esquinas) Poligono.push_back(en_el_area(C, A, P));
				Salida.AreasPintadas.push_back(std::move(Poligono));
			}
		}
	}

	void bordes_de_via(RedDeCelda& Salida, const CeldaAVestir& C)
	{
		std::vector<PuntoPlano> FinesDeRamal;
		for (const EjeVia& E : C.Red.Ejes)
			if (E.Clase == 6)
			{
				FinesDeRamal.push_back({double(E.X0), double(E.Y0)});
				FinesDeRamal.push_back({double(E.X1), double(E.Y1)});
			}
		std::vector<PolilineaMm> Lineas;
		// Moves the lines out and empties the list, so nothing left over is mixed into the next
		// batch. Cara is the side the rail faces.
		const auto biondas = [&](int8_t Cara) {
			for (PolilineaMm& L : Lineas) Salida.Biondas.push_back({{std::move(L), Cara}});
			Lineas.clear();
		};
		for (const TramoEnCelda& T : Salida.Tramos)
		{
			const SeccionDeVia& S = T.Seccion;
			const double E = semi_ancho_de_seccion(S), L = T.Longitud;
			const uint8_t Codigo = S.Codigo;
			if (S.ConBiondas())
				for (int8_t Lado : {-1, 1})
				{
					Lineas = linea_de_biondas(T, (E + 500.0) * Lado, Salida.Franjas, C.Zonas, FinesDeRamal);
					// Rails at the road's edge face back towards the axis, hence the opposite
					// sign; the median rails further down face outwards, towards the lanes, and
					// keep theirs.
					biondas(int8_t(-Lado));
				}
			// Roads without continuous rails or a median get them only at tight curves. Three
			// samples are the least that can show a curve.
			if (!S.ConBiondas() && S.MedianaMedia() <= 0 && (Codigo < 5 || Codigo > 8) && T.Puntos.size() >= 3)
			{
				const std::vector<int8_t> Curvas = curvas_cerradas(T);
				for (int8_t Lado : {-1, 1})
				{
					Lineas = linea_de_curvas(T, (E + 500.0) * Lado, C.Zonas, Curvas);
					biondas(int8_t(-Lado));
				}
			}
			if (S.TipoDeMediana == 3)
				for (int8_t Lado : {-1, 1})
				{
					// Each rail stands 600 mm inside the median's edge, so a median half of 3000
					// puts them at 2400 on either side. They stop 15 m from the ends of the piece
					// and near toll plazas.
					linea_desplazada(Lineas, T, (S.MedianaMedia() - 600.0) * Lado, [&](size_t I, const PuntoDeCelda& P) {
						const double D = distancia_en(T, I);
						return D > 15000.0 && D < L - 15000.0 && !junto_a_plaza_de_peaje(Salida.PlazasDePeaje, P.X, P.Y, 20000.0);
					});
					biondas(Lado);
				}
			if (S.Iluminada() && S.MedianaMedia() > 0)
			{
				// One lamp post at the first sample of every 40 m of the piece.
				int64_t Tramo40 = 0;
				for (size_t I = 0; I < std::min(T.Puntos.size(), T.Direcciones.size()); ++I)
				{
					const double D = distancia_en(T, I);
					// Samples at 30, 45, 60 and 85 m fall in stretches 0, 1, 1 and 2, so 60 m gets
					// no lamp.
					const int64_t Este = int64_t(std::floor(D / 40000.0));
					const bool bNuevo = I == 0 || Este != Tramo40;
					// Updated even when the sample is too near an end to take a lamp. A first
					// sample at 0 m thus uses up its stretch, and later samples of that stretch
					// get none.
					Tramo40 = Este;
					if (bNuevo && D > 20000.0 && D < L - 20000.0)
						Salida.FarolasDeMediana().push_back({{T.Puntos[I].X, T.Puntos[I].Y, T.Puntos[I].Z, double(T.Direcciones[I].X), double(T.Direcciones[I].Y)}});
				}
			}
			if ((Codigo == 0 || Codigo == 9) && !C.Zonas.empty())
				for (int8_t Lado : {-1, 1})
				{
					Lineas = linea_de_pantallas(T, (E + 2000.0) * Lado, Salida.Franjas, C.Zonas);
					for (PolilineaMm& P : Lineas) Salida.Pantallas.push_back(std::move(P));
					Lineas.clear();
				}
			if (S.BarreraCentral())
			{
				Lineas = linea_de_mediana(T, 0.0, Salida.PlazasDePeaje);
				for (PolilineaMm& P : Lineas) Salida.BarrerasDeMediana().push_back({{std::move(P), int32_t(std::llround(S.MedianaMedia()))}});
				Lineas.clear();
			}
		}
	}

	// Lays ditches beside the road where it runs through a cutting. The sampled runs must already
	// be in the record.
	void cunetas_en_desmonte(RedDeCelda& Salida, const CeldaAVestir& C)
	{
		std::vector<PolilineaMm> Lineas;
		for (const TramoEnCelda& T : Salida.Tramos)
		{
			const uint8_t Codigo = T.Seccion.Codigo;
			if (Codigo == 5 || Codigo == 6 || Codigo == 7) continue;
			const double E = semi_ancho_de_seccion(T.Seccion);
			for (int Lado : {-1, 1})
			{
				// The ditch lies 900 mm beyond the edge, but the terrain is judged 8 m beyond it.
				// Missing ground at either point, a raised sample or a town breaks the line there.
				linea_desplazada(Lineas, T, (E + 900.0) * Lado, [&](size_t I, PuntoDeCelda& P) {
					const AlturaEnCelda Suelo = altura_en_celda(C.Malla, P.X, P.Y);
					const PuntoDeCelda Sonda = punto_desplazado(T, I, (E + 8000.0) * Lado);
					const AlturaEnCelda Fuera = altura_en_celda(C.Malla, Sonda.X, Sonda.Y);
					if (!Suelo.Encontrada || !Fuera.Encontrada || Fuera.Terreno != uint8_t(TerrenoDeVia::Desmonte) || realzada(T, I) ||
					    !fuera_de_poblado(C.Zonas, P.X, P.Y))
						return false;
					// Takes the lower of road and ground, so the ditch does not float above either
					// by more than 30 mm: a road at 102000 over ground at 101500 gives 101530.
					P.Z = std::min(T.Puntos[I].Z, Suelo.Altura) + 30;
					return true;
				});
				for (PolilineaMm& P : Lineas) Salida.Cunetas.push_back({{std::move(P), 450}});
				Lineas.clear();
			}
		}
	}
}
