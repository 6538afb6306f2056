/*
 * Works out the crossings, road markings, lights and signs of a street junction. First
 * brazos_del_cruce picks the finished carriageway pieces that touch the junction and turns each to
 * run outwards; disposicion_de_cruce then furnishes the arms one by one. EjeDeBrazo turns a
 * distance from the centre into a point and an outward direction, so everything on an arm shares
 * one scale and follows its bends. It keeps a pointer to the arm's points, so the arm must outlive
 * it. Lengths are millimetres.
 */
#include "Urbanismo/disposicion_de_cruce.h"

#include "RedVial/flecha_de_direccion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena::calles
{
	namespace
	{
		double largo(PuntoPlano V) { return std::hypot(V.X, V.Y); }
		// To the right of a direction as the approaching traffic sees it: (dy, -dx).
		PuntoPlano de_lado(PuntoPlano D) { return {D.Y, -D.X}; }

		double distancia_a_polilinea(PuntoPlano P, const std::vector<PuntoPlano>& L)
		{
			// An empty line is infinitely far away and so never blocks a post.
			if (L.empty()) return std::numeric_limits<double>::infinity();
			double Mejor = largo(P - L.front());
			for (size_t I = 0; I + 1 < L.size(); ++I)
			{
				const PuntoPlano A = L[I], D = L[I + 1] - L[I];
				const double Q = punto_escalar(D, D);
				// The clamp keeps the nearest point on the segment; a zero-length segment falls
				// back to its start instead of dividing by zero.
				const double T = Q > 0 ? std::clamp(punto_escalar(P - A, D) / Q, 0.0, 1.0) : 0.0;
				Mejor = std::min(Mejor, largo(P - (A + D * T)));
			}
			return Mejor;
		}

		// A post candidate stands clear of every carriageway (half width + 300) and outside every junction.
		bool sitio_libre(PuntoPlano P, const TrazadoDeCalzadas* Trazado)
		{
			// Without a layout to check against, any spot is accepted.
			if (!Trazado) return true;
			for (const TramoDeCalzada& T : Trazado->Tramos)
				if (distancia_a_polilinea(P, T.Puntos) < T.Semiancho + 300.0) return false;
			for (const CruceDeCalzadas& C : Trazado->Cruces)
				if (contiene_el_cruce(C, P)) return false;
			return true;
		}

		// The first clear spot beside the approach at distance G: from 500 past the carriageway's
		// edge outwards in steps of 250, as far as the sidewalk allows (at least 500 past the edge).
		bool buscar_poste(const EjeDeBrazo& E, const BrazoDeCruce& B, double G, const TrazadoDeCalzadas* Trazado, PuntoPlano& Sitio)
		{
			PuntoPlano P, D;
			E.En(G, P, D);
			// With a half width of 3500 and a sidewalk of 3000 the limit is 6200, so the tries run
			// from 4000 to 6000. With no sidewalk the limit equals the first try, which is still
			// made.
			const double Limite = std::max(B.AnchoDeAcera - 300.0, 500.0) + B.MedioAncho;
			for (double Q = B.MedioAncho + 500.0; Q <= Limite; Q += 250.0)
			{
				const PuntoPlano C = P + de_lado(D) * Q;
				if (!sitio_libre(C, Trazado)) continue;
				Sitio = C;
				return true;
			}
			return false;
		}

		std::vector<PuntoPlano> cuadro(PuntoPlano P, PuntoPlano N, PuntoPlano D, double A, double B, double Fondo)
		{
			return {P + N * A, P + N * B, P + N * B + D * Fondo, P + N * A + D * Fondo};
		}
	}

	// How far the outline reaches from the centre along a direction, never below zero. The
	// direction must have length 1 for the result to be a distance.
	double alcance_del_cruce(const CruceDeCalzadas& Cruce, PuntoPlano Direccion)
	{
		double A = 0.0;
		for (const PuntoPlano& P : Cruce.Contorno) A = std::max(A, punto_escalar(P - Cruce.Centro, Direccion));
		return A;
	}

	bool toca_el_cruce(PuntoPlano Punto, const CruceDeCalzadas& Cruce)
	{
		const PuntoPlano V = Punto - Cruce.Centro;
		const double H = largo(V);
		// This close to the centre there is no usable direction to divide by, and the point
		// plainly touches.
		if (H < 1.0) return true;
		return H <= alcance_del_cruce(Cruce, V * (1.0 / H)) + 1500.0;
	}

	bool contiene_el_cruce(const CruceDeCalzadas& Cruce, PuntoPlano P)
	{
		const std::vector<PuntoPlano>& C = Cruce.Contorno;
		bool bDentro = false;
		// Even-odd test: each edge crossed by a ray from the point flips the answer. The first
		// condition demands ends on different sides in Y, so the division cannot meet a zero. With
		// an empty outline J wraps around, but the loop never runs.
		for (size_t I = 0, J = C.size() - 1; I < C.size(); J = I++)
			if ((C[I].Y > P.Y) != (C[J].Y > P.Y) && P.X < (C[J].X - C[I].X) * (P.Y - C[I].Y) / (C[J].Y - C[I].Y) + C[I].X) bDentro = !bDentro;
		return bDentro;
	}

	std::vector<std::array<PuntoPlano, 4>> franjas_de_paso_de_cebra(const PasoDeCebra& Paso)
	{
		std::vector<std::array<PuntoPlano, 4>> Franjas;
		// One stripe per metre of full width, less a margin: a half width of 3500 gives floor(6.7)
		// = 6. A very narrow street gives zero or less, and no stripes.
		const int32_t N = int32_t(std::floor(Paso.MedioAncho * 0.002 - 0.3));
		const PuntoPlano C{Paso.X, Paso.Y}, A{Paso.DirX, Paso.DirY}, T{-Paso.DirY, Paso.DirX};
		const double F = Paso.Fondo / 2.0;
		const auto en = [&](double Largo, double Traves) { return C + A * Largo + T * Traves; };
		for (int32_t I = 0; I < N; ++I)
		{
			// Centres the stripes on the axis: with 6 of them the first starts at -2750 and the
			// last ends at 2750.
			const double R = 1000.0 * I - (2.0 * N - 1.0) * 250.0;
			Franjas.push_back({en(-F, R), en(F, R), en(F, R + 500.0), en(-F, R + 500.0)});
		}
		return Franjas;
	}

	EjeDeBrazo::EjeDeBrazo(PuntoPlano C, const BrazoDeCruce& Brazo) : Centro(C), Direccion{Brazo.DirX, Brazo.DirY}, Puntos(&Brazo.Puntos)
	{
		if (Puntos->size() < 2)
		{
			Total = std::numeric_limits<double>::infinity(); // no length limit
			return;
		}
		// Distances are counted from the centre, so the gap before the first point is part of the
		// arm's length.
		Inicio = largo(Puntos->front() - Centro);
		double L = 0.0;
		for (size_t I = 0; I + 1 < Puntos->size(); ++I) L += largo((*Puntos)[I + 1] - (*Puntos)[I]);
		Total = L + Inicio;
	}

	// Distances short of the first point give that point, and those past the end give the last
	// point with the last direction. An arm with fewer than two points is a straight ray from the
	// centre.
	void EjeDeBrazo::En(double S, PuntoPlano& Punto, PuntoPlano& Dir) const
	{
		Dir = Direccion;
		if (Puntos->size() < 2)
		{
			Punto = Centro + Direccion * S;
			return;
		}
		double Falta = std::max(S - Inicio, 0.0);
		const std::vector<PuntoPlano>& L = *Puntos;
		Punto = L.front();
		for (size_t I = 0; I + 1 < L.size(); ++I)
		{
			const PuntoPlano D = L[I + 1] - L[I];
			const double G = largo(D);
			// Repeated points are skipped, keeping the previous direction rather than dividing by
			// zero.
			if (!(G > 0.0)) continue;
			Dir = D * (1.0 / G);
			if (Falta <= G)
			{
				Punto = L[I] + Dir * Falta;
				return;
			}
			Falta -= G;
			Punto = L[I + 1];
		}
	}

	void EjeDeBrazo::MarcasDeDetencion(const BrazoDeCruce& B, double F, bool bCeda, std::vector<std::vector<PuntoPlano>>& Salida) const
	{
		double X = F + 2000.0;
		// At least a metre of the arm must remain beyond the line, or nothing is painted.
		if (X + 400.0 >= Total - 1000.0) return;
		PuntoPlano P, D;
		En(X, P, D);
		const PuntoPlano N = de_lado(D);
		// Paint covers only the approaching half, from 100 off the axis to 100 short of the edge.
		// For yielding it is cut into bars of 800 with gaps of 400: at a half width of 3500 they
		// start at 100, 1300 and 2500.
		const double Hasta = B.MedioAncho - 100.0;
		if (!bCeda)
			Salida.push_back(cuadro(P, N, D, 100.0, Hasta, 400.0));
		else
			for (double A = 100.0; A < Hasta; A += 1200.0) Salida.push_back(cuadro(P, N, D, A, std::min(A + 800.0, Hasta), 400.0));
		// The triangle needs its own room: it starts 2500 past the line's start and is 3600 long.
		// A short arm keeps the line alone.
		if (!bCeda || X + 400.0 + 6100.0 >= Total - 1000.0) return;
		X += 2500.0;
		En(X, P, D);
		const PuntoPlano M = de_lado(D);
		const double G = B.MedioAncho / 2.0;
		// The base faces the junction and the tip points outwards, to the arriving driver.
		Salida.push_back({P + M * (G - 600.0), P + M * (G + 600.0), P + M * G + D * 3600.0});
	}

	void EjeDeBrazo::FlechasDeCarril(const BrazoDeCruce& B, double F, uint8_t Bits, bool bSemaforos, std::vector<std::vector<PuntoPlano>>& Salida) const
	{
		// On a plain street without lights, arrows appear only where going straight on is
		// impossible (bit 1 clear).
		if (!Bits || (!B.Bulevar && !bSemaforos && (Bits & 1))) return;
		const double X = F + 8400.0;
		if (Total <= X + 1000.0) return;
		PuntoPlano P, D;
		En(X, P, D);
		const int32_t N = B.Bulevar ? 2 : 1;
		std::vector<std::vector<PuntoPlano>> Flecha;
		for (int32_t I = 0; I < N; ++I)
		{
			// Lane centres counted from the outer edge inwards: half width 7000 and half median
			// 1000 give 5500 and then 2500.
			const double L = B.MedioAncho - (B.MedioAncho - B.MedioAnchoDeMediana) / N * (I + 0.5);
			// With two lanes, both keep straight on (1); the outer adds the turn towards its own
			// side (4) and the inner the opposite turn (2).
			const uint8_t Suyos = N == 1 ? Bits : I == 0 ? uint8_t(Bits & 5) : uint8_t(Bits & 3);
			flecha_de_direccion(Flecha, P + de_lado(D) * L, D * -1.0, Suyos, 5000.0);
			Salida.insert(Salida.end(), Flecha.begin(), Flecha.end());
		}
	}

	std::vector<BrazoDeCruce> brazos_del_cruce(const CruceDeCalzadas& J, const TrazadoDeCalzadas& Trazado, const std::vector<ObraDeCalle>& Calles,
	                                           const float* Avances)
	{
		std::vector<BrazoDeCruce> Brazos;
		for (const TramoDeCalzada& T : Trazado.Tramos)
		{
			// Unfinished streets give no arm. Avances is indexed by street like Calles, so it
			// needs an entry for each one.
			if (T.Puntos.size() < 2 || T.Eje >= Calles.size() || Avances[T.Eje] < 1.f) continue;
			const ObraDeCalle& S = Calles[T.Eje];
			BrazoDeCruce A;
			const PuntoPlano Primero = T.Puntos.front() - J.Centro;
			const double H = largo(Primero);
			// The start is tried first, so a piece touching with both ends gives a single arm,
			// running from its start.
			if (H < 1.0 || H <= alcance_del_cruce(J, Primero * (1.0 / H)) + 1500.0)
			{
				A.DirX = T.DirInicio().X, A.DirY = T.DirInicio().Y;
				A.Puntos = T.Puntos;
			}
			else if (toca_el_cruce(T.Puntos.back(), J))
			{
				// The piece arrives with its end here, so both points and direction are reversed
				// to lead outwards, as EjeDeBrazo expects.
				A.DirX = -T.DirFin().X, A.DirY = -T.DirFin().Y;
				A.Puntos.assign(T.Puntos.rbegin(), T.Puntos.rend());
			}
			else
				continue;
			A.MedioAncho = double(S.SemiAncho);
			A.AnchoDeAcera = double(S.Acera);
			A.Bulevar = S.MedioAnchoDeMediana > 0;
			A.MedioAnchoDeMediana = double(S.MedioAnchoDeMediana);
			A.LargoDeCalle = std::hypot(double(S.BX - S.AX), double(S.BY - S.AY));
			A.Alcance = alcance_del_cruce(J, {A.DirX, A.DirY});
			Brazos.push_back(std::move(A));
		}
		return Brazos;
	}

	DisposicionDeCruce disposicion_de_cruce(PuntoPlano Centro, const std::vector<BrazoDeCruce>& Brazos, const TrazadoDeCalzadas* Trazado)
	{
		DisposicionDeCruce R;
		// Fewer than three arms is no real crossing, and the result stays empty.
		if (Brazos.size() < 3) return R;
		// One boulevard arm is enough to give the whole junction lights.
		const bool bSemaforos = std::any_of(Brazos.begin(), Brazos.end(), [](const BrazoDeCruce& B) { return B.Bulevar != 0; });
		// The longest street has priority; on a tie the first arm stays.
		size_t Principal = 0;
		for (size_t I = 1; I < Brazos.size(); ++I)
			if (Brazos[I].LargoDeCalle > Brazos[Principal].LargoDeCalle) Principal = I;
		const PuntoPlano Mayor{Brazos[Principal].DirX, Brazos[Principal].DirY};
		for (const BrazoDeCruce& B : Brazos)
		{
			const EjeDeBrazo E(Centro, B);
			const PuntoPlano A{B.DirX, B.DirY};
			// The absolute value also counts the arm opposite the main one, its continuation, as
			// part of the main street. With lights this also splits the arms into two groups.
			const bool bConLaMayor = std::abs(punto_escalar(A, Mayor)) > 0.7;
			const int32_t Grupo = bConLaMayor ? 0 : 1;

			// The zebra 2.5 m beyond the outline.
			const double F = B.Alcance + 2500.0;
			PuntoPlano P, D;
			E.En(F, P, D);
			const PasoDeCebra Paso{P.X, P.Y, D.X, D.Y, B.MedioAncho, 3000.0};
			R.Pasos.push_back(Paso);

			// Stop line with lights, nothing on a priority street, else yield line and triangle.
			const bool bPrioridad = bSemaforos || bConLaMayor;
			if (bSemaforos) E.MarcasDeDetencion(B, F, false, R.Marcas);
			else if (!bPrioridad) E.MarcasDeDetencion(B, F, true, R.Marcas);

			uint8_t Bits = 0;
			for (const BrazoDeCruce& O : Brazos)
			{
				if (&O == &B) continue;
				// Cosine between the arriving heading, which is -A, and the other arm. For A = (1,
				// 0), the arm (-1, 0) is straight on (1), (0, 1) sets 2 and (0, -1) sets 4. Arms
				// that nearly double back are left out.
				const double I = -(A.X * O.DirX + A.Y * O.DirY);
				if (I < -0.9) continue;
				if (I > 0.7) Bits |= 1;
				else Bits |= (-A.X) * O.DirY - (-A.Y) * O.DirX > 0 ? 4 : 2;
			}
			E.FlechasDeCarril(B, F, Bits, bSemaforos, R.Marcas);

			if (bSemaforos)
				for (const double K : {1.0, -1.0})
				{
					const PuntoPlano T{-Paso.DirY, Paso.DirX}, Atras{Paso.DirX, Paso.DirY};
					// One pedestrian light at each end of the crossing, 600 outside the
					// carriageway and 300 past the stripes on the junction side. Each faces across
					// the road to the people waiting opposite.
					const PuntoPlano S = PuntoPlano{Paso.X, Paso.Y} + T * (K * (B.MedioAncho + 600.0)) - Atras * 1800.0;
					R.SemaforosDePeatones.push_back({S.X, S.Y, K * Paso.DirY, -K * Paso.DirX, Grupo});
				}

			const double G = B.Alcance + 5000.0;
			PuntoPlano Q, DQ;
			E.En(G, Q, DQ);
			PuntoPlano Sitio;
			if (bSemaforos)
			{
				// If no clear spot is found, this arm simply gets no light. The continue keeps the
				// signs below for junctions without lights.
				if (buscar_poste(E, B, G, Trazado, Sitio)) R.Semaforos.push_back({Sitio.X, Sitio.Y, DQ.X, DQ.Y, Grupo});
				continue;
			}
			double Paso2 = G;
			if (!bPrioridad)
			{
				if (buscar_poste(E, B, Paso2, Trazado, Sitio)) R.Senales.push_back({1, Sitio.X, Sitio.Y, DQ.X, DQ.Y});
				Paso2 += 1500.0; // the crossing sign moves back whether or not the yield sign found a place
			}
			if (buscar_poste(E, B, Paso2, Trazado, Sitio)) R.Senales.push_back({2, Sitio.X, Sitio.Y, DQ.X, DQ.Y});
		}
		return R;
	}
}
