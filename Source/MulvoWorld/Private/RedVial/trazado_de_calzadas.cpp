/*
 * Turns road axes into carriageway pieces and the junction outlines between them. Axes are first
 * split where they cross, then each node decides how far its arms are cut back and records that in
 * a shared table of piece ends. Only when all nodes are done are the pieces built from that table,
 * because each piece needs the cuts at both of its ends. The remaining functions walk along a
 * finished piece, measure it or shorten it.
 */
#include "RedVial/trazado_de_calzadas.h"

#include "Terreno/carreteras.h"
#include "RedVial/pasos_del_trazado.h"
#include "RedVial/ayudas_del_eje.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		PuntoPlano Unitario(PuntoPlano V, PuntoPlano SiNulo)
		{
			const double L = std::hypot(V.X, V.Y);
			return L > 0.0 ? V * (1.0 / L) : SiNulo;
		}

		// Rounds a two-arm bend with a corner arc; false when the bend must be
		// laid out as a junction instead.
		bool Redondear(const NudoDeEjes& Nudo, const std::vector<EjeVia>& Tramos, ExtremosDeTramos& Extremos, double RadioUrbano,
			double Tope, bool& SinNada)
		{
			// Arm directions point away from the node, so a straight road has Theta = pi, and M is
			// the angle by which the road turns.
			const BrazoDeNudo A = Nudo.Brazo(0);
			const BrazoDeNudo B = Nudo.Brazo(1);
			const PuntoPlano DA = direccion_del_brazo(A), DB = direccion_del_brazo(B);
			const double Theta = std::acos(acotar(punto_escalar(DA, DB), -1.0, 1.0));
			const double M = std::numbers::pi - Theta;
			// Nearly straight on: the two pieces simply meet.
			SinNada = M < 0.035;
			if (SinNada) return true;
			const double W = std::max(A.SemiAncho, B.SemiAncho);
			const int64_t Clase = std::min(Tramos[A.Eje].Clase, Tramos[B.Eje].Clase);
			const double R = std::max(radio_de_curva(uint64_t(Clase), RadioUrbano), 1.5 * W);
			const double Tau = std::tan(std::min(M, 3.13159265358979) / 2.0);
			// Tangent length of a circle of radius R, capped so that the arc uses at most 45% of
			// either arm. At a right angle Tau is 1 and T equals R until a cap applies; RP is the
			// radius that the capped length allows.
			const double T = std::min({Tau * R, 0.45 * A.Longitud, 0.45 * B.Longitud, Tope});
			const double RP = T / std::max(Tau, 1e-9);
			// Refuses arms of very different width, bends sharper than about 50 degrees between
			// the arms, and radii that the caps made too small. Extremos has not been written yet,
			// so the caller can still lay out a junction.
			if (!(std::abs(A.SemiAncho - B.SemiAncho) <= 0.3 * W && Theta >= 0.87 && RP >= std::max(2.0 * W, 0.3 * R))) return false;

			const PuntoPlano N{Nudo.X, Nudo.Y};
			const PuntoPlano C = N + Unitario(DA + DB, {1.0, 0.0}) * (RP / std::cos(M / 2.0));
			const PuntoPlano TA = N + DA * T, TB = N + DB * T;
			const double FA = std::atan2(TA.Y - C.Y, TA.X - C.X);
			const double FB = std::atan2(TB.Y - C.Y, TB.X - C.X);
			// Brought into -pi to pi so that the arc takes the short way round.
			double S = FB - FA;
			while (S > std::numbers::pi) S -= 2.0 * std::numbers::pi;
			while (S < -std::numbers::pi) S += 2.0 * std::numbers::pi;
			// Steps are at most 3000 long and 0.035 radians wide. A quarter turn of radius 12000
			// needs 7 by length but 45 by angle, so it gets 45.
			const int Segmentos = std::max(2, int(std::ceil(std::max(std::abs(S) * RP / 3000.0, std::abs(S) * 28.57142857142857))));
			std::vector<PuntoPlano> Arco;
			for (int K = 0; K <= Segmentos; ++K)
			{
				const double F = FA + K * S / Segmentos;
				Arco.push_back(C + PuntoPlano{std::cos(F), std::sin(F)} * RP);
			}
			const int Medio = Segmentos / 2;

			ExtremoDeEje& EA = extremo_del_brazo(Extremos, A);
			EA.Recorte = T;
			// Each arm keeps its half of the arc, from its own tangent point to the middle. The
			// middle point is in both halves, so the two pieces meet without a gap.
			EA.Arco.assign(Arco.begin(), Arco.begin() + Medio + 1);
			EA.Centro = C;
			EA.Extremo.Giro = giro_entre(DA, DB);
			EA.Extremo.Radio = RP;
			EA.Extremo.MedioArco = std::abs(S) * RP / 2.0;
			ExtremoDeEje& EB = extremo_del_brazo(Extremos, B);
			EB.Recorte = T;
			EB.Arco.assign(Arco.rbegin(), Arco.rend() - Medio);
			EB.Centro = C;
			EB.Extremo.Giro = giro_entre(DB, DA);
			EB.Extremo.Radio = RP;
			EB.Extremo.MedioArco = EA.Extremo.MedioArco;
			return true;
		}

		CruceDeCalzadas Glorieta(const NudoDeEjes& Nudo, const GlorietaDeNudo& G, ExtremosDeTramos& Extremos)
		{
			const auto [PA, PB] = G.PasoCentral;
			// Two equal indices mean that no route runs through the middle. When one does, its two
			// arms keep priority and the others give way.
			const bool ConPaso = PA != PB;
			for (std::size_t J = 0; J < Nudo.Brazos.size(); ++J)
			{
				const BrazoDeCruce& B = Nudo.Brazos[J];
				ExtremoDeEje& E = extremo_del_brazo(Extremos, B);
				E.Recorte = std::min(0.9 * B.Longitud, G.RadioExterior + 3000.0);
				E.Extremo.EnCruce = true;
				E.Extremo.Cede = !ConPaso || (J != PA && J != PB);
				E.Extremo.EnGlorieta() = E.Extremo.Cede;
				E.Extremo.GlorietaConPaso = ConPaso;
			}
			ContornoDeCruce C;
			C.Centro = {Nudo.X, Nudo.Y};
			C.Brazos = Nudo.Brazos.size();
			contorno_de_glorieta(Nudo, G, C);
			if (ConPaso)
			{
				C.ConPaso = true;
				C.DireccionDePaso = direccion_del_brazo(Nudo.Brazos[PA]);
				C.SemianchoDePaso = std::max(Nudo.Brazos[PA].SemiAncho, Nudo.Brazos[PB].SemiAncho) + 500.0;
			}
			return C;
		}

		// Needs the arms sorted by angle, since it treats the previous and next index as the
		// neighbours on either side. The cuts must be complete before any corner is computed,
		// because each kerb joins the corners of two arms.
		CruceDeCalzadas CruceOrdinario(const NudoDeEjes& Nudo, const std::vector<EjeVia>& Tramos, ExtremosDeTramos& Extremos, double Tope)
		{
			const std::vector<BrazoDeCruce>& Brazos = Nudo.Brazos;
			const std::size_t N = Brazos.size();
			double W = 0.0;
			for (const BrazoDeCruce& B : Brazos) W = std::max(W, B.SemiAncho);
			const double Holgura = acotar(W * 0.6, 2000.0, 8000.0);
			for (std::size_t I = 0; I < N; ++I)
			{
				const BrazoDeCruce& B = Brazos[I];
				// How far back the arm must stop to clear its neighbours' edges.
				double C = B.SemiAncho;
				for (const std::size_t J : {(I + 1) % N, (I + N - 1) % N})
				{
					if (J == I) continue;
					double D = std::abs(Brazos[J].Angulo - B.Angulo);
					// Angles near opposite ends of the range can differ by more than half a turn,
					// so the smaller angle between the arms is used.
					if (D > std::numbers::pi) D = 2.0 * std::numbers::pi - D;
					// Keeps the sine below away from zero when two arms nearly coincide.
					D = std::max(D, 0.2);
					C = std::max(C, (std::cos(D) * B.SemiAncho + Brazos[J].SemiAncho) / std::sin(D));
				}
				// The margin gives way before the clearance does. With C = 6000 and a margin of
				// 3600, an arm 20000 long is cut at 9000, its 45% limit; one 10000 long is cut at
				// 6000, the bare clearance.
				extremo_del_brazo(Extremos, B).Recorte =
					std::max(std::min({C + Holgura, 0.45 * B.Longitud, Tope}), std::min({C, B.Longitud - 1000.0, Tope}));
			}
			prioridades_del_cruce(Nudo, Tramos, Extremos);

			CruceDeCalzadas Cruce;
			Cruce.Centro = {Nudo.X, Nudo.Y};
			Cruce.Brazos = N;
			const PuntoPlano Centro{Nudo.X, Nudo.Y};
			const auto Bordes = [&](std::size_t I, PuntoPlano& Derecho, PuntoPlano& Izquierdo)
			{
				const BrazoDeCruce& B = Brazos[I];
				const PuntoPlano K = Centro + direccion_del_brazo(B) * extremo_del_brazo(Extremos, B).Recorte;
				Derecho = K + PuntoPlano{B.DirY, -B.DirX} * B.SemiAncho;
				Izquierdo = K + PuntoPlano{-B.DirY, B.DirX} * B.SemiAncho;
			};
			for (std::size_t I = 0; I < N; ++I)
			{
				PuntoPlano R, L, Q, Nada;
				Bordes(I, R, L);
				Bordes((I + 1) % N, Q, Nada);
				Cruce.Contorno.push_back(R);
				Cruce.Contorno.push_back(L);
				// The kerb bulges to where the two edges meet when that lies behind both cut points.
				const PuntoPlano DI = direccion_del_brazo(Brazos[I]), DN = direccion_del_brazo(Brazos[(I + 1) % N]);
				// With the control point midway the curve is a straight line, which remains the
				// result when the edges are parallel or meet ahead of a cut point.
				PuntoPlano Control = (L + Q) * 0.5;
				const double Den = producto_cruzado(DI, DN);
				if (std::abs(Den) > 1e-6)
				{
					// Sigma and Upsilon are the distances from L and Q along their arms to the
					// point where the edges cross; negative means towards the centre.
					const double Sigma = producto_cruzado(Q - L, DN) / Den;
					const double Upsilon = producto_cruzado(Q - L, DI) / Den;
					if (Sigma < 0.0 && Upsilon < 0.0) Control = L + DI * Sigma;
				}
				std::vector<PuntoPlano> Bordillo{L};
				for (int K = 1; K <= 7; ++K)
				{
					const double T = K / 8.0;
					const PuntoPlano P = L * ((1 - T) * (1 - T)) + Control * (2 * (1 - T) * T) + Q * (T * T);
					// Only the inner points go into the outline: L is already there and Q is the
					// next arm's R. The separate kerb line needs both ends.
					Cruce.Contorno.push_back(P);
					Bordillo.push_back(P);
				}
				Bordillo.push_back(Q);
				Cruce.Bordillos.push_back(std::move(Bordillo));
			}
			return Cruce;
		}

		// The arc tangent at the arc's end point P around centre C, turned to agree with Antes.
		PuntoPlano TangenteDelArco(PuntoPlano P, PuntoPlano C, PuntoPlano Antes)
		{
			// The perpendicular to the radius can point either way round the circle, so the sign
			// is taken from Antes.
			PuntoPlano T = Unitario({C.Y - P.Y, P.X - C.X}, Antes);
			if (punto_escalar(T, Antes) < 0.0) T = T * -1.0;
			return T;
		}
	}

	TrazadoDeCalzadas trazar_cruces_y_tramos(const std::vector<EjeVia>& Ejes, double Tolerancia, double RadioUrbano, double Tope)
	{
		const EjesPartidos Partidos = partir_ejes_en_cruces(Ejes, Tolerancia);
		const std::vector<EjeVia>& Tramos = Partidos.Tramos;
		std::vector<NudoDeEjes> Nudos = nudos_de_ejes(Tramos, Tolerancia);
		ExtremosDeTramos Extremos(Tramos.size());
		separar_pasos_a_distinto_nivel(Nudos, Tramos, Extremos, marcas_de_partido(Partidos));

		TrazadoDeCalzadas Trazado;
		for (const NudoDeEjes& Nudo : Nudos)
		{
			// A loose end needs no junction, and its piece keeps its full length there.
			if (Nudo.Brazos.size() < 2) continue;
			if (Nudo.Brazos.size() == 2)
			{
				bool SinNada = false;
				// A rounded bend adds no junction; its two pieces carry the arc between them.
				if (Redondear(Nudo, Tramos, Extremos, RadioUrbano, Tope, SinNada)) continue;
			}
			NudoDeEjes Ordenado = Nudo;
			std::stable_sort(Ordenado.Brazos.begin(), Ordenado.Brazos.end(),
				[](const BrazoDeCruce& A, const BrazoDeCruce& B) { return A.Angulo < B.Angulo; });
			const GlorietaDeNudo G = glorieta_del_nudo(Ordenado, Tramos);
			Trazado.Cruces.push_back(G.EsGlorieta ? Glorieta(Ordenado, G, Extremos) : CruceOrdinario(Ordenado, Tramos, Extremos, Tope));
		}

		for (std::size_t I = 0; I < Tramos.size(); ++I)
		{
			const EjeVia& E = Tramos[I];
			const PuntoPlano A{double(E.X0), double(E.Y0)}, B{double(E.X1), double(E.Y1)};
			const double L = distancia_2d(A, B);
			if (L < 1.0) continue;
			const ExtremoDeEje& Ini = Extremos[I][0];
			const ExtremoDeEje& Fin = Extremos[I][1];
			const double TS = Ini.Recorte / L;
			const double TE = 1.0 - Fin.Recorte / L;
			// The cuts at the two ends may meet on a short piece: with L = 100 and cuts of 60 and
			// 45, TS is 0.6 and TE 0.55, so nothing remains to draw.
			if (TS >= TE) continue;

			TramoDeCalzada T;
			T.Eje = uint64_t(Partidos.Origen[I]);
			T.Semiancho = double(E.SemiAncho);
			T.Clase = E.Clase;
			T.Inicio = Ini.Extremo;
			T.Fin = Fin.Extremo;
			T.Lagos.assign(E.Puentes.begin(), E.Puentes.end());
			// The start arc runs from its middle back to the tangent point, which
			// the cut point on the axis replaces.
			for (auto It = Ini.Arco.rbegin(); It != Ini.Arco.rend(); ++It)
			{
				T.Puntos.push_back(*It);
				T.Parametros.push_back(0.0);
			}
			if (!Ini.Arco.empty())
			{
				T.Puntos.pop_back();
				T.Parametros.pop_back();
			}
			T.Puntos.push_back(A + (B - A) * TS);
			T.Parametros.push_back(TS);
			T.Puntos.push_back(A + (B - A) * TE);
			T.Parametros.push_back(TE);
			// Starts at 1 because the first arc point is the tangent point, already present as the
			// cut point.
			for (std::size_t K = 1; K < Fin.Arco.size(); ++K)
			{
				T.Puntos.push_back(Fin.Arco[K]);
				T.Parametros.push_back(1.0);
			}
			const std::size_t N = T.Puntos.size();
			T.DireccionInicial = Unitario(T.Puntos[1] - T.Puntos[0], {1.0, 0.0});
			T.DireccionFinal = Unitario(T.Puntos[N - 1] - T.Puntos[N - 2], {1.0, 0.0});
			// The first chord of an arc only approximates its direction, so the true tangent
			// replaces it; the chord still decides which way it points.
			if (!Ini.Arco.empty()) T.DireccionInicial = TangenteDelArco(T.Puntos[0], Ini.Centro, T.DireccionInicial);
			if (!Fin.Arco.empty()) T.DireccionFinal = TangenteDelArco(T.Puntos[N - 1], Fin.Centro, T.DireccionFinal);
			const double T0 = Partidos.T0[I], T1 = Partidos.T1[I];
			// Parameters so far run from 0 to 1 within the piece; this maps them to the original
			// axis. A piece covering 0.25 to 0.75 turns 0.2 into 0.35.
			for (double& P : T.Parametros) P = T0 + (T1 - T0) * P;
			Trazado.Tramos.push_back(std::move(T));
		}
		return Trazado;
	}

	// Walks the segments, using up the distance. Past the end it returns the last point with the
	// last direction, a negative distance extends the first segment backwards, and an empty piece
	// gives a default result.
	PuntoDelEje punto_del_eje_a_distancia(const TramoDeCalzada& Tramo, double Distancia)
	{
		PuntoDelEje R;
		if (Tramo.Puntos.empty()) return R;
		R.X = Tramo.Puntos[0].X;
		R.Y = Tramo.Puntos[0].Y;
		R.DX = Tramo.DireccionInicial.X;
		R.DY = Tramo.DireccionInicial.Y;
		double D = Distancia;
		for (std::size_t I = 0; I + 1 < Tramo.Puntos.size(); ++I)
		{
			const PuntoPlano P = Tramo.Puntos[I], Q = Tramo.Puntos[I + 1];
			const double A = distancia_2d(P, Q);
			// Repeated points have no direction, so they are skipped and the previous one is kept.
			if (A == 0.0) continue;
			const PuntoPlano U = (Q - P) * (1.0 / A);
			R.DX = U.X;
			R.DY = U.Y;
			if (D <= A)
			{
				R.X = P.X + U.X * D;
				R.Y = P.Y + U.Y * D;
				return R;
			}
			R.X = Q.X;
			R.Y = Q.Y;
			D -= A;
		}
		return R;
	}

	double longitud_de_traza(const TramoDeCalzada& Tramo)
	{
		double L = 0.0;
		for (std::size_t I = 0; I + 1 < Tramo.Puntos.size(); ++I) L += distancia_2d(Tramo.Puntos[I], Tramo.Puntos[I + 1]);
		return L;
	}

	TramoDeCalzada tramo_hasta(const TramoDeCalzada& Tramo, double Distancia)
	{
		// Written as a negation so that a NaN distance also returns the whole piece.
		if (Tramo.Puntos.empty() || !(Distancia < longitud_de_traza(Tramo))) return Tramo;
		Distancia = std::max(Distancia, 0.0);
		TramoDeCalzada R = Tramo;
		R.Puntos.clear();
		R.Parametros.clear();
		const auto Parametro = [&](std::size_t I) { return I < Tramo.Parametros.size() ? Tramo.Parametros[I] : 0.0; };
		double Recorrido = 0.0;
		std::size_t I = 0;
		for (; I < Tramo.Puntos.size(); ++I)
		{
			if (I > 0) Recorrido += distancia_2d(Tramo.Puntos[I - 1], Tramo.Puntos[I]);
			if (!(Recorrido < Distancia)) break;
			R.Puntos.push_back(Tramo.Puntos[I]);
			R.Parametros.push_back(Parametro(I));
		}
		const PuntoDelEje P = punto_del_eje_a_distancia(Tramo, Distancia);
		const PuntoPlano Corte{P.X, P.Y};
		// A cut within 1 of the last kept point is not added, which avoids a tiny final segment.
		// At distance 0 no points were kept, so the start itself is added.
		if (R.Puntos.empty() || distancia_2d(R.Puntos.back(), Corte) > 1.0)
		{
			R.Puntos.push_back(Corte);
			R.Parametros.push_back(Parametro(I));
		}
		R.DireccionFinal = {P.DX, P.DY};
		return R;
	}

	double influencia_urbana(const TramoDeCalzada& Tramo, double X, double Y) { return realce_en_tramo(Tramo, X, Y); }
}
