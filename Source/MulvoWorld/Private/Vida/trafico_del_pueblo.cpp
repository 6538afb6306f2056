/*
 * Turns the road axes into vehicle circuits and tells where a vehicle is at a given time. Roads
 * are split into pieces, cut to a circle round the town and chained through junctions;
 * roundabouts, tolls and incidents then alter the resulting points and marks. A circuit keeps
 * points, urban weights and lateral offsets in parallel lists, with marks placed by distance along
 * it. From the marks a speed profile of constant acceleration phases is built, and the position
 * query looks up the time in that profile and interpolates between points. Vehicles of a group
 * share one speed and one period, which keeps their spacing constant. Lengths are in millimetres.
 */
#include "Vida/trafico_del_pueblo.h"
#include "Vida/circuitos_del_trafico.h"
#include "Vida/perfil_de_parada.h"

#include "Geo/azar.h"
#include "RedVial/ayudas_del_eje.h"
#include "RedVial/cruces_de_ejes.h"
#include "RedVial/peajes.h"
#include "RedVial/trazado_de_calzadas.h"
#include "RedVial/seccion_de_via.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		// The formulas below hold these rates as plain numbers too: 3000 and 4000 are twice
		// Acelera and Frena, and 1000 and 750 are half of Frena and Acelera. A change here must be
		// carried through to them.
		constexpr double Acelera = 1500.0, Frena = 2000.0, Lenta = 4167.0, Espera = 3.0;

		double Largo(Punto2 A, Punto2 B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

		// Heading in hundredths of a degree from 0 to 35999; straight down the Y axis gives -9000
		// and so 27000. The cap catches a tiny negative angle that rounds up to 36000.
		int32_t RumboDe(double Dx, double Dy)
		{
			double R = std::atan2(Dy, Dx) * 18000.0 / std::numbers::pi;
			if (R < 0.0) R += 36000.0;
			return std::min<int32_t>(int32_t(R), 35999);
		}

		// The running state of a profile under construction.
		struct Marcha
		{
			marcha_del_trafico::PerfilDeMarcha& P;
			double T = 0.0, S = 0.0, V = 0.0;
			void Fase(double A, double D)
			{
				if (D > 1e-9) P.Fases.push_back({T, S, V, A, T + D});
				// The distance uses the speed at the start of the phase, so it must be updated
				// before V.
				S += (A * 0.5 * D + V) * D;
				V = std::max(A * D + V, 0.0);
				T += D;
			}
			// Drives from S to B, aiming to pass B at speed C without exceeding Tope. The cases
			// are a steady change of speed when the leg is too short to brake normally, the usual
			// run of accelerate, cruise and brake, and pure acceleration when C is above what the
			// leg allows.
			void Tramo(double B, double C, double Tope)
			{
				const double F = B - S;
				if (F <= 1.0)
				{
					// A leg of a millimetre or less adds no phase and leaves the speed as it is.
					S = std::max(S, B);
					return;
				}
				const double M = std::max((Tope * Tope - V * V) / 3000.0, 0.0), K = std::max((Tope * Tope - C * C) / 4000.0, 0.0);
				// On a leg too short to reach Tope, the peak is where speeding up meets braking.
				// From rest to rest over 7000 it is the root of 12,000,000, about 3464: 4000 is
				// spent speeding up and 3000 braking.
				const double Pico = F >= M + K ? Tope : std::sqrt(std::max(4.0 / 7.0 * V * V + 6000000.0 / 3500.0 * F + 3.0 / 7.0 * C * C, 0.0));
				if (V > Pico)
				{
					const double R = (C * C - V * V) / (2.0 * F);
					if (std::abs(R) > 1e-9) Fase(R, (C - V) / R);
					else Fase(0.0, F / std::max(V, 1.0));
				}
				else if (C <= Pico)
				{
					const double V0 = V;
					Fase(Acelera, (Pico - V0) / Acelera);
					Fase(0.0, (F - (Pico * Pico - V0 * V0) / 3000.0 - (Pico * Pico - C * C) / 4000.0) / std::max(Pico, 1.0));
					Fase(-Frena, (Pico - C) / Frena);
				}
				else Fase(Acelera, (std::sqrt(3000.0 * F + V * V) - V) / Acelera);
				S = B;
				V = C;
			}
		};

		const ExtremoDeTramo& Lejano(const TramoDeCalzada& T, uint8_t Directo) { return Directo ? T.Fin : T.Inicio; }

		// Unit direction of the last stretch, or +X when the circuit has fewer than two points.
		Punto2 Rumbo(const CircuitoDeTrafico& C)
		{
			const size_t N = C.P.size();
			if (N < 2) return {1.0, 0.0};
			const double L = std::max(Largo(C.P[N - 2], C.P[N - 1]), 1e-9);
			return {(C.P[N - 1].X - C.P[N - 2].X) / L, (C.P[N - 1].Y - C.P[N - 2].Y) / L};
		}

	}

	double CircuitoDeTrafico::Longitud() const
	{
		double L = 0.0;
		for (size_t I = 1; I < P.size(); ++I) L += Largo(P[I - 1], P[I]);
		return L;
	}

	// Adding through here keeps the three lists equal in length, which rodear_glorieta checks and
	// the cut in aplicar_incidencias relies on.
	void CircuitoDeTrafico::Anadir(Punto2 Q, float Peso, float Desplazamiento)
	{
		P.push_back(Q);
		W.push_back(Peso);
		D.push_back(Desplazamiento);
	}

	// Works on copies, since travel against the drawn direction needs points and weights reversed
	// together. The result tells whether the cut reaches the end of the piece in the direction of
	// travel, that is, whether the circuit may continue there.
	bool RedDeTrafico::Recortado(size_t Tramo, uint8_t Directo, std::vector<Punto2>& P, std::vector<float>& W) const
	{
		std::vector<Punto2> A = Tramos[Tramo].Puntos;
		std::vector<float> B = Tramos[Tramo].Pesos;
		if (!Directo)
		{
			std::reverse(A.begin(), A.end());
			std::reverse(B.begin(), B.end());
		}
		return recortar_al_circulo(A, B, Cx, Cy, Radio, P, W);
	}

	std::vector<IncidenciaDeVia> incidencias_de_via(const std::vector<EjeVia>& Ejes, int32_t Dia) { return incidencias_del_dia(Ejes, Dia); }

	// Returns the first junction in range in list order, which need not be the nearest, or -1.
	int64_t cruce_cercano(const TrazadoDeCalzadas& Trazado, Punto2 Q)
	{
		for (size_t J = 0; J < Trazado.Cruces.size(); ++J)
		{
			const CruceDeCalzadas& C = Trazado.Cruces[J];
			if (std::hypot(Q.X - C.Centro.X, Q.Y - C.Centro.Y) < C.RadioExterior + 5000.0) return int64_t(J);
		}
		return -1;
	}

	float carril_de_tramo(const RedDeTrafico& R, size_t Tramo)
	{
		// A piece out of range is mapped to an axis index that is out of range as well, so the
		// next line gives 0.
		const uint64_t E = Tramo < R.Trazado.Tramos.size() ? R.Trazado.Tramos[Tramo].Eje : uint64_t(R.Ejes.size());
		return E < R.Ejes.size() ? float(centro_del_carril_exterior(seccion_del_eje(R.Ejes[E]))) : 0.f;
	}

	// Adds seven points of a quadratic curve strictly between the circuit's end and S. The caller
	// must add S itself. A gap of 1000 or less is left as a straight join.
	void enlazar_con_curva(CircuitoDeTrafico& C, Punto2 S, Punto2 U, float A)
	{
		const size_t N = C.P.size();
		if (N < 2) return;
		const Punto2 P = C.P[N - 1];
		const Punto2 D = Rumbo(C);
		const double G = Largo(P, S);
		if (G <= 1000.0) return;
		const double Cruz = D.X * U.Y - D.Y * U.X;
		Punto2 Control{(P.X + S.X) * 0.5, (P.Y + S.Y) * 0.5};
		if (std::abs(Cruz) > 0.05)
		{
			// The control point is where the two headings meet. From (0, 0) heading +X to (3000,
			// 3000) heading +Y, Lambda is 3000 and the control point (3000, 0). The clamp stops
			// nearly parallel headings from throwing it far away.
			const double Lambda = ((S.X - P.X) * U.Y - (S.Y - P.Y) * U.X) / Cruz;
			const double L = std::clamp(Lambda, 0.0, G);
			Control = {P.X + D.X * L, P.Y + D.Y * L};
		}
		// Read before points are added, as the offset must blend from the old lane to the new one.
		const float Antes = C.D.back();
		for (int K = 1; K <= 7; ++K)
		{
			const double T = K / 8.0, U1 = 1.0 - T;
			C.Anadir({U1 * U1 * P.X + 2 * U1 * T * Control.X + T * T * S.X, U1 * U1 * P.Y + 2 * U1 * T * Control.Y + T * T * S.Y}, 0.f,
				float(Antes + (A - Antes) * T));
		}
	}

	// Goes round a roundabout towards smaller angles, leaving by the arm whose sweep is nearest
	// half a turn, then adds one point 3000 outside it. With no arms it leaves exactly opposite
	// the entry. The circuit must not be empty.
	void arco_alrededor_del_sitio(const CruceDeCalzadas& J, const std::vector<double>& Brazos, CircuitoDeTrafico& C, float X)
	{
		const Punto2 Q = C.P.back();
		const double Theta = std::atan2(Q.Y - J.Centro.Y, Q.X - J.Centro.X);
		double Delta = Theta - std::numbers::pi;
		double Mejor = 1e300;
		for (const double Phi : Brazos)
		{
			// The sweep is brought into one full turn starting at 0.3 rad, so an arm at or just
			// after the entry counts as nearly a full lap.
			double E = Theta - Phi;
			while (E <= 0.3) E += 2.0 * std::numbers::pi;
			while (E > 0.3 + 2.0 * std::numbers::pi) E -= 2.0 * std::numbers::pi;
			if (std::abs(E - std::numbers::pi) < Mejor)
			{
				Mejor = std::abs(E - std::numbers::pi);
				Delta = Theta - E;
			}
		}
		// About one step for 10 degrees and at least six: a sweep of 2 rad gives 11.
		int64_t N = int64_t((Theta - Delta) * 5.729577951308237);
		if (N < 7) N = 6;
		// In this direction of travel the lateral offset pushes a vehicle outwards. Taking X off
		// the radius therefore leaves it 2250 inside the outer edge, unless the lower limit near
		// the island applies.
		const double Rho = std::max(J.RadioExterior - 2250.0 - X, J.RadioInterior + 1000.0);
		for (int64_t G = 0; G <= N; ++G)
		{
			const double A = Theta - double(G) * (Theta - Delta) / double(N);
			C.Anadir({J.Centro.X + Rho * std::cos(A), J.Centro.Y + Rho * std::sin(A)}, 0.f, X);
		}
		const double R = J.RadioExterior + 3000.0;
		C.Anadir({J.Centro.X + R * std::cos(Delta), J.Centro.Y + R * std::sin(Delta)}, 0.f, X);
	}


	// Extends C through the junction at its end and along the next piece. Tomar names that piece,
	// or is negative to have one chosen. The default result means the circuit ends here, but C may
	// already have gained the arc round a roundabout by then.
	ContinuacionDeRecorrido continuar_recorrido(const RedDeTrafico& R, CircuitoDeTrafico& C, uint32_t Actual, const ExtremoDeTramo& E, int64_t Tomar, uint8_t Directo,
		uint64_t H)
	{
		const ContinuacionDeRecorrido Nada{};
		if (C.P.size() < 2) return Nada;
		const Punto2 U = Rumbo(C);
		const int64_t J = E.EntraEnGlorieta ? cruce_cercano(R.Trazado, C.P.back()) : -1;
		if (J >= 0)
		{
			const CruceDeCalzadas& Cr = R.Trazado.Cruces[size_t(J)];
			std::vector<double> Brazos = R.Brazos[size_t(J)];
			if (Tomar >= 0)
			{
				const TramoDeTrafico& T = R.Tramos[size_t(Tomar)];
				const Punto2 Entrada = Directo ? T.Puntos.front() : T.Puntos.back();
				// With the next piece known, its arm replaces the whole list, so the arc can only
				// leave there.
				Brazos = {std::atan2(Entrada.Y - Cr.Centro.Y, Entrada.X - Cr.Centro.X)};
			}
			arco_alrededor_del_sitio(Cr, Brazos, C, C.D.back());
			if (Tomar < 0)
			{
				const Punto2 Q = C.P.back();
				const double L = std::max(std::hypot(Q.X - Cr.Centro.X, Q.Y - Cr.Centro.Y), 1e-9);
				// After the arc the exit is sought within 6000 of its end, looking outwards from
				// the centre, so that the piece taken is the one the arc leads to.
				const auto [T, D] = elegir_salida(candidatos_de_salida(R.Tramos, Actual, Q, {(Q.X - Cr.Centro.X) / L, (Q.Y - Cr.Centro.Y) / L}, 6000.0),
					true, H);
				Tomar = T, Directo = D;
			}
		}
		else if (!E.EnCruce)
		{
			if (Tomar < 0) return Nada;
		}
		else if (Tomar < 0)
		{
			// At a regulated end the hash may pick a turn; elsewhere only the straightest way is
			// followed.
			const auto [T, D] = elegir_salida(candidatos_de_salida(R.Tramos, Actual, C.P.back(), U, 60000.0), !E.Regulado(), H);
			Tomar = T, Directo = D;
		}
		if (Tomar < 0) return Nada;
		std::vector<Punto2> P;
		std::vector<float> W;
		const bool bAlFinal = R.Recortado(size_t(Tomar), Directo, P, W);
		if (P.size() < 2 || Largo(P.front(), C.P.back()) > 80000.0) return Nada;
		const float A = carril_de_tramo(R, size_t(Tomar));
		const double L = std::max(Largo(P[0], P[1]), 1e-9);
		enlazar_con_curva(C, P[0], {(P[1].X - P[0].X) / L, (P[1].Y - P[0].Y) / L}, A);
		for (size_t K = 0; K < P.size(); ++K) C.Anadir(P[K], W[K], A);
		return {Tomar, Directo, bAlFinal};
	}

	// Replaces the first run of points within the roundabout's edge by a ring midway between
	// island and outer edge, and moves the marks to match. Returns false and changes nothing if
	// the circuit stays outside, lies wholly inside or has lists of unequal length.
	bool rodear_glorieta(CircuitoDeTrafico& C, const GlorietaDelPlan& G, double* Distancia)
	{
		const size_t N = C.P.size();
		if (N < 2 || C.W.size() != N || C.D.size() != N) return false;
		const Punto2 Centro{double(G.X), double(G.Y)};
		const double Medio = 0.5 * double(G.RadioDeIsleta + G.RadioExterior), Borde = double(G.RadioExterior) + 3000.0;
		const auto Dentro = [&](Punto2 Q) { return Largo(Q, Centro) < Borde; };
		size_t A = 0;
		while (A < N && !Dentro(C.P[A])) ++A;
		if (A == N) return false;
		size_t B = A;
		while (B + 1 < N && Dentro(C.P[B + 1])) ++B;
		if (A == 0 && B + 1 == N) return false;

		// Where the way from an outside point O to an inside point I crosses the edge.
		const auto Cruce = [&](Punto2 O, Punto2 I) {
			const double Dx = I.X - O.X, Dy = I.Y - O.Y, Fx = O.X - Centro.X, Fy = O.Y - Centro.Y;
			const double Aa = Dx * Dx + Dy * Dy, Bb = 2.0 * (Fx * Dx + Fy * Dy), Cc = Fx * Fx + Fy * Fy - Borde * Borde;
			// The smaller root is the first crossing from O. With the edge at 5000 and a way from
			// (10000, 0) to the centre, T is 0.5 and the point (5000, 0).
			const double T = Aa > 0.0 ? std::clamp((-Bb - std::sqrt(std::max(Bb * Bb - 4.0 * Aa * Cc, 0.0))) / (2.0 * Aa), 0.0, 1.0) : 0.0;
			return Punto2{O.X + Dx * T, O.Y + Dy * T};
		};
		const auto Unitario = [](Punto2 De, Punto2 A2) {
			const double L = std::max(Largo(De, A2), 1e-9);
			return Punto2{(A2.X - De.X) / L, (A2.Y - De.Y) / L};
		};
		// The angle round the centre of the lane at Q, heading U, offset B to the right of the way.
		const auto Angulo = [&](Punto2 Q, Punto2 U, double Bl) { return std::atan2(Q.Y + Bl * U.X - Centro.Y, Q.X - Bl * U.Y - Centro.X); };

		Punto2 Entrada{}, Salida{};
		float Ld = 0.f, Lw = 0.f, Sd = 0.f, Sw = 0.f;
		double Tin = 0.0, Tout = 0.0;
		if (A > 0)
		{
			Entrada = Cruce(C.P[A - 1], C.P[A]);
			Ld = C.D[A - 1], Lw = C.W[A - 1];
			Tin = Angulo(Entrada, Unitario(C.P[A - 1], C.P[A]), Ld);
		}
		if (B + 1 < N)
		{
			Salida = Cruce(C.P[B + 1], C.P[B]);
			Sd = C.D[B + 1], Sw = C.W[B + 1];
			Tout = Angulo(Salida, Unitario(C.P[B], C.P[B + 1]), Sd);
		}
		// One arm only: in and out by it, each on its own side.
		if (A == 0) Entrada = Salida, Ld = Sd, Lw = Sw, Tin = Angulo(Salida, Unitario(C.P[B + 1], C.P[B]), Sd);
		if (B + 1 == N) Salida = Entrada, Sd = Ld, Sw = Lw, Tout = Angulo(Entrada, Unitario(C.P[A], C.P[A - 1]), Ld);

		// On the ring a little past the way in, off it a little before the way out.
		constexpr double Tramo = 0.3;
		const double Desde = Tin - Tramo;
		// Travel runs towards smaller angles, so the sweep is start minus end, brought into one
		// turn that begins at 0.3 rad to avoid an almost empty arc.
		double Barrido = Desde - (Tout + Tramo);
		while (Barrido <= 0.3) Barrido += 2.0 * std::numbers::pi;
		while (Barrido > 0.3 + 2.0 * std::numbers::pi) Barrido -= 2.0 * std::numbers::pi;
		// Steps are at most 1500 long: a radius of 6000 and a sweep of 3 rad give 12.
		const int64_t Pasos = std::max<int64_t>(8, int64_t(std::ceil(Barrido * Medio / 1500.0)));

		// Marks are distances along the old points, so these sums must be taken before C is
		// replaced.
		const std::vector<double> Antes = distancias_acumuladas(C.P);
		CircuitoDeTrafico R;
		for (size_t K = 0; K < A; ++K) R.Anadir(C.P[K], C.W[K], C.D[K]);
		R.Anadir(Entrada, Lw, Ld);
		const double NuevaEntrada = R.Longitud();
		for (int64_t K = 0; K <= Pasos; ++K)
		{
			const double T = Desde - Barrido * double(K) / double(Pasos);
			R.Anadir({Centro.X + Medio * std::cos(T), Centro.Y + Medio * std::sin(T)}, 0.f, 0.f);
		}
		R.Anadir(Salida, Sw, Sd);
		const double NuevaSalida = R.Longitud();
		for (size_t K = B + 1; K < N; ++K) R.Anadir(C.P[K], C.W[K], C.D[K]);

		// Distances before the ring stay, those after it move by the change, those on it go to the way in.
		const double ViejaEntrada = A > 0 ? Antes[A - 1] + Largo(C.P[A - 1], Entrada) : 0.0;
		const double ViejaSalida = B + 1 < N ? Antes[B + 1] - Largo(C.P[B + 1], Salida) : Antes.back();
		const auto Mover = [&](double S) {
			if (S <= ViejaEntrada) return S;
			// If the old way out was at 16000 and the new one is at 18000, a mark at 20000 moves
			// to 22000.
			if (S >= ViejaSalida && B + 1 < N) return S + NuevaSalida - ViejaSalida;
			return NuevaEntrada;
		};
		for (ParadaDeRecorrido& M : C.M) M.Distancia = Mover(M.Distancia);
		// The caller's own stop distance lies outside the mark list and must move by the same
		// rule.
		if (Distancia) *Distancia = Mover(*Distancia);
		R.M = std::move(C.M);
		// Round the ring at walking pace or little more: slow at the way in and every 6 m to the way out.
		for (double S = NuevaEntrada; S < NuevaSalida; S += 6000.0) R.M.push_back({S, 1});
		R.M.push_back({NuevaSalida, 1});
		C = std::move(R);
		return true;
	}

	// Adds a full stop 15000 before the circuit's point nearest to a toll. Tolls more than 30000
	// away are not on this circuit, and ones less than 16000 from its start leave no room for the
	// mark.
	void paradas_de_peaje(const std::vector<PeajeEnTramo>& Peajes, CircuitoDeTrafico& C)
	{
		const std::vector<double> D = distancias_acumuladas(C.P);
		for (const PeajeEnTramo& Pj : Peajes)
		{
			size_t Mejor = 0;
			double Dm = 1e300;
			for (size_t I = 0; I < C.P.size(); ++I)
			{
				const double X = std::hypot(C.P[I].X - Pj.X, C.P[I].Y - Pj.Y);
				if (X < Dm) Dm = X, Mejor = I;
			}
			if (!C.P.empty() && Dm < 30000.0 && D[Mejor] > 16000.0) C.M.push_back({D[Mejor] - 15000.0, 2});
		}
	}

	// Applies the day's incidents one after another. A closed road shortens the circuit; other
	// incidents slow or stop it and move it to another lane for a while. Only the first run of
	// points within an incident is treated.
	void aplicar_incidencias(const std::vector<IncidenciaDeVia>& Incidencias, const std::vector<EjeVia>& Ejes, CircuitoDeTrafico& C)
	{
		for (const IncidenciaDeVia& In : Incidencias)
		{
			if (In.Tipo == 5 || C.P.size() < 2) continue;
			const auto Eje = std::find_if(Ejes.begin(), Ejes.end(), [&](const EjeVia& E) { return E.Clave == In.Clave; });
			if (Eje == Ejes.end()) continue;
			const double Ax = double(Eje->X0), Ay = double(Eje->Y0), Dx = double(Eje->X1 - Eje->X0), Dy = double(Eje->Y1 - Eje->Y0);
			const double L2 = Dx * Dx + Dy * Dy;
			if (L2 < 1.0) continue;
			const SeccionDeVia S = seccion_del_eje(*Eje);
			const double Interiores = S.ArcenInterior + S.SemiMediana;
			const double Ancho = S.Carriles * S.AnchoDeCarril + Interiores + S.ArcenExterior + 2000.0;
			const auto Fraccion = [&](Punto2 Q) { return ((Q.X - Ax) * Dx + (Q.Y - Ay) * Dy) / L2; };
			const auto Dentro = [&](Punto2 Q) {
				const double F = Fraccion(Q);
				// Inside means between the two fractions of the axis and within the width of the
				// carriageway plus 2000.
				return F >= In.T0 && F <= In.T1 && std::abs((Q.X - Ax) * Dy - (Q.Y - Ay) * Dx) / std::sqrt(L2) < Ancho;
			};
			size_t Primero = C.P.size();
			for (size_t I = 0; I < C.P.size() && Primero == C.P.size(); ++I)
				if (Dentro(C.P[I])) Primero = I;
			if (Primero == C.P.size()) continue;
			const size_t Sig = Primero + 1 < C.P.size() ? Primero + 1 : Primero;
			const size_t Ant = Primero + 1 < C.P.size() ? Primero : Primero - 1;
			// Compares two neighbouring points along the axis to learn the direction of travel,
			// since an incident may affect one side only; Lado 0 affects both.
			const int32_t Sentido = Fraccion(C.P[Sig]) >= Fraccion(C.P[Ant]) ? 1 : -1;
			if (In.Lado != 0 && In.Lado != Sentido) continue;
			size_t Ultimo = Primero;
			while (Ultimo + 1 < C.P.size() && Dentro(C.P[Ultimo + 1])) ++Ultimo;
			// Computed anew for each incident, because an earlier one may have cut the circuit.
			const std::vector<double> D = distancias_acumuladas(C.P);
			if (In.Corta())
			{
				// The circuit ends about 20000 before the closure and keeps at least two points,
				// which later steps need for a direction. Marks beyond the cut go, and a stop is
				// set 500 before the new end.
				const double Corte = std::max(D[Primero] - 20000.0, 0.0);
				size_t N = 0;
				while (N < C.P.size() && D[N] <= Corte) ++N;
				N = std::max<size_t>(N, 2);
				C.P.resize(N), C.W.resize(N), C.D.resize(N);
				std::erase_if(C.M, [Corte](const ParadaDeRecorrido& M) { return M.Distancia >= Corte; });
				C.M.push_back({std::max(C.Longitud() - 500.0, 0.0), 2});
				continue;
			}
			C.M.push_back({std::max(D[Primero] - 15000.0, 0.0), uint8_t(S.SemiMediana > 0.0 ? 1 : 2)});
			const double Objetivo =
				S.Carriles <= 1 ? -(0.5 * S.AnchoDeCarril + Interiores) : (double(S.Carriles - 2) + 0.5) * S.AnchoDeCarril + Interiores;
			const double H = D[Primero] - 60000.0, I2 = D[Ultimo] + 40000.0;
			for (size_t K = 0; K < C.P.size(); ++K)
			{
				const double Sd = D[K];
				double Peso = 0.0;
				// For an incident starting at 100000 the shift begins at 40000, is half done at
				// 60000 and full at 80000. It holds until 10000 past the last point inside and
				// fades over the next 30000.
				if (Sd >= H + 40000.0 && Sd <= I2 - 30000.0) Peso = 1.0;
				else if (Sd > H && Sd < H + 40000.0) Peso = (Sd - H) / 40000.0;
				else if (Sd > I2 - 30000.0 && Sd < I2) Peso = (I2 - Sd) / 30000.0;
				C.D[K] = float(C.D[K] + (Objetivo - C.D[K]) * Peso);
			}
		}
	}

	namespace
	{
		int32_t LimiteDeVia(int64_t Tipo)
		{
			switch (Tipo)
			{
			case 0: return 110;
			case 1: return 85;
			case 2: return 65;
			case 3: return 45;
			default: return 30;
			}
		}
	}

	std::vector<double> distancias_acumuladas(const std::vector<Punto2>& Puntos)
	{
		std::vector<double> D(Puntos.size(), 0.0);
		for (size_t I = 1; I < Puntos.size(); ++I) D[I] = D[I - 1] + Largo(Puntos[I - 1], Puntos[I]);
		return D;
	}

	// Builds the phases of one trip of length L. A single mark goes through the straight route's
	// profile; several are joined leg by leg. The final stretch speeds up towards cruise and does
	// not stop at the end.
	marcha_del_trafico::PerfilDeMarcha puntos_de_recorrido(const RecorridoDeTrafico& R, double L)
	{
		marcha_del_trafico::PerfilDeMarcha P;
		const double V0 = double(std::max(R.Velocidad, 1));
		std::vector<ParadaDeRecorrido> Marcas = R.Paradas;
		if (Marcas.empty() && R.TipoDeParada != 0) Marcas.push_back({R.DistanciaDeParada, R.TipoDeParada});
		// Circuit steps add marks out of order, and the leg loop skips a mark that is not ahead of
		// S, so unsorted marks would be lost.
		std::sort(Marcas.begin(), Marcas.end(),
			[](const ParadaDeRecorrido& A, const ParadaDeRecorrido& B) { return A.Distancia != B.Distancia ? A.Distancia < B.Distancia : A.Modo < B.Modo; });
		Marcha M{P};
		M.V = V0;
		// A circuit with one mark is timed as a straight route with that point, by the same rule.
		const auto Cuenta = [L](const ParadaDeRecorrido& K) { return K.Distancia > 0.0 && K.Distancia <= L && K.Modo != 0; };
		if (std::count_if(Marcas.begin(), Marcas.end(), Cuenta) == 1)
		{
			const ParadaDeRecorrido& K = *std::find_if(Marcas.begin(), Marcas.end(), Cuenta);
			const parada_del_recorrido::PerfilDeMarcha F = perfil_de_recorrido({R.Velocidad, K.Modo, K.Distancia}, L);
			// Off when the mark comes before the braking distance: the legs below slow down as they can.
			if (F.ConPunto)
			{
				M.Fase(0.0, F.TiempoDeFrenada);
				M.Fase(-Frena, F.TiempoEnPunto - F.TiempoDeFrenada);
				// Taking the profile's own figures keeps rounding in the braking phase from
				// shifting the stop.
				M.S = F.Punto, M.V = F.VelocidadEnPunto;
				M.Fase(0.0, F.TiempoDeSalida - F.TiempoEnPunto);
				M.Fase(Acelera, F.TiempoDeArrancada - F.TiempoDeSalida);
				M.Fase(0.0, F.Tiempo - F.TiempoDeArrancada);
				P.Duracion = M.T;
				P.Longitud = L;
				return P;
			}
		}
		for (const ParadaDeRecorrido& K : Marcas)
		{
			if (K.Distancia <= M.S || K.Distancia > L || K.Modo == 0) continue;
			M.Tramo(K.Distancia, K.Modo == 2 ? 0.0 : std::min(V0, Lenta), V0);
			if (K.Modo == 2) M.Fase(0.0, Espera);
		}
		const double Resto = L - M.S;
		if (Resto > 0.0)
		{
			// If cruise speed is out of reach, the whole rest is spent accelerating: from
			// standstill, 3000 takes 2 seconds.
			if (Resto <= std::max((V0 * V0 - M.V * M.V) / 3000.0, 0.0)) M.Fase(Acelera, (std::sqrt(3000.0 * Resto + M.V * M.V) - M.V) / Acelera);
			else
			{
				const double V = M.V;
				M.Fase(Acelera, (V0 - V) / Acelera);
				M.Fase(0.0, (Resto - (V0 * V0 - V * V) / 3000.0) / V0);
			}
		}
		P.Duracion = M.T;
		P.Longitud = L;
		return P;
	}

	marcha_del_trafico::PerfilDeMarcha fases_del_recorrido(const RecorridoDeTrafico& R, double L) { return puntos_de_recorrido(R, L); }

	namespace
	{
		// A straight route: the stop profile of its own stop, then standing at the end (at cruise
		// speed) until a route of LongitudMinima would have ended.
		PosicionDeSer posicion_en_recta(const RecorridoDeTrafico& R, double Tiempo)
		{
			PosicionDeSer Pos;
			const double L = std::hypot(R.FinX - R.InicioX, R.FinY - R.InicioY);
			if (L <= 0.0) return Pos;
			const parada_del_recorrido::PerfilDeMarcha F = perfil_de_recorrido({R.Velocidad, R.TipoDeParada, R.DistanciaDeParada}, L);
			const double V = F.Velocidad;
			const double Ciclo = F.Tiempo + (L < R.LongitudMinima ? (R.LongitudMinima - L) / V : 0.0);
			// The offset along the route becomes the same share of the cycle, so half the length
			// means half a cycle ahead.
			const double T = std::fmod(R.Desfase / L * Ciclo + Tiempo, Ciclo);
			const double C = F.VelocidadEnPunto, D = F.Punto;
			double S = V * T, U = V;
			// Before braking starts, the cruise values just set hold. After that come braking,
			// standing, speeding up and cruising again, each measured from its own start time.
			if (F.ConPunto && T >= F.TiempoDeFrenada)
			{
				if (T < F.TiempoEnPunto)
				{
					const double Tau = T - F.TiempoDeFrenada;
					S = F.InicioDeFrenada + V * Tau - 1000.0 * Tau * Tau, U = V - 2000.0 * Tau;
				}
				else if (T < F.TiempoDeSalida) S = D, U = 0.0;
				else if (T <= F.TiempoDeArrancada)
				{
					const double Tau = T - F.TiempoDeSalida;
					S = D + C * Tau + 750.0 * Tau * Tau, U = C + 1500.0 * Tau;
				}
				else S = D + (V * V - C * C) / 3000.0 + (T - F.TiempoDeArrancada) * V, U = V;
			}
			S = std::clamp(S, 0.0, L);
			const double Dx = (R.FinX - R.InicioX) / L, Dy = (R.FinY - R.InicioY) / L;
			Pos.X = int64_t(R.InicioX + Dx * S - Dy * R.Lateral);
			Pos.Y = int64_t(R.InicioY + Dy * S + Dx * R.Lateral);
			Pos.Rumbo = RumboDe(Dx, Dy);
			Pos.Velocidad = int32_t(std::lround(U));
			return Pos;
		}
	}

	// Finds the state at a given time by turning time into distance with the profile, then
	// distance into a point on the line. Fewer than two points fall back to the straight route,
	// and a line of no length gives a default position.
	PosicionDeSer recorrido_de_ser(const RecorridoDeSer& R, double Tiempo)
	{
		if (R.Puntos.size() < 2) return posicion_en_recta(R, Tiempo);
		PosicionDeSer Pos;
		const std::vector<Punto2>& P = R.Puntos;
		const bool bGuardado = R.Acumuladas.size() == P.size();
		const std::vector<double> Calculadas = bGuardado ? std::vector<double>{} : distancias_acumuladas(P);
		const std::vector<double>& D = bGuardado ? R.Acumuladas : Calculadas;
		const double L = D.back();
		if (L <= 0.0) return Pos;
		// A stored profile is used only if it was built for exactly this length. The exact
		// comparison works because trafico_del_pueblo builds it from the last stored sum.
		const bool bPerfil = bGuardado && R.Perfil.Longitud == L;
		const marcha_del_trafico::PerfilDeMarcha Calculado = bPerfil ? marcha_del_trafico::PerfilDeMarcha{} : puntos_de_recorrido(R, L);
		const marcha_del_trafico::PerfilDeMarcha& F = bPerfil ? R.Perfil : Calculado;
		const double V = double(std::max(R.Velocidad, 1));
		const double Ciclo = R.Periodo > 0.0 ? std::max(R.Periodo, F.Duracion) : (std::max(L, R.LongitudMinima) - L) / V + F.Duracion;
		if (Ciclo <= 0.0) return Pos;
		// In a group the divisor is the same N for all, so equal gaps in distance become equal
		// gaps in time: with 3 vehicles and a period of 90 seconds they are 30 seconds apart.
		const double T = std::fmod(R.Desfase / std::max(L, R.LongitudMinima) * Ciclo + Tiempo, Ciclo);
		// These values stand if the trip is over before the cycle is: the vehicle waits at the end
		// with speed 0.
		double S = L, U = 0.0;
		for (const FaseDeMarcha& Fa : F.Fases)
			if (Fa.Fin > T)
			{
				const double Tau = std::max(T - Fa.Inicio, 0.0);
				U = std::max(Fa.Velocidad + Fa.Aceleracion * Tau, 0.0);
				S = Fa.Posicion + Fa.Velocidad * Tau + Fa.Aceleracion * 0.5 * Tau * Tau;
				break;
			}
		Pos.Esperando = T >= F.Duracion ? 1 : 0;
		S = std::clamp(S, 0.0, L);
		// The search starts at the second entry, so K is at least 1 and K - 1 is a valid index
		// even at distance 0.
		const size_t I = size_t(std::lower_bound(D.begin() + 1, D.end(), S) - D.begin());
		const size_t K = std::min(I, D.size() - 1);
		// The lower limit avoids dividing by zero where two points coincide.
		const double G = std::max(D[K] - D[K - 1], 1.0);
		const double A = std::clamp((S - D[K - 1]) / G, 0.0, 1.0);
		const auto Interpolado = [&](const std::vector<float>& Lista, double Otro) {
			// A list too short for this stretch gives the fallback value instead of being read
			// past its end.
			return K < Lista.size() ? double(Lista[K - 1]) + (double(Lista[K]) - double(Lista[K - 1])) * A : Otro;
		};
		const double B = Interpolado(R.LateralesPorPunto, R.Lateral);
		const double Ux = (P[K].X - P[K - 1].X) / G, Uy = (P[K].Y - P[K - 1].Y) / G;
		Pos.X = int64_t(P[K - 1].X + (P[K].X - P[K - 1].X) * A - B * Uy);
		Pos.Y = int64_t(P[K - 1].Y + (P[K].Y - P[K - 1].Y) * A + B * Ux);
		Pos.Rumbo = RumboDe(Ux, Uy);
		Pos.Velocidad = int32_t(std::lround(U));
		Pos.Altura = int32_t(std::lround(Interpolado(R.AlturasPorPunto(), 0.0)));
		return Pos;
	}

	// Keeps the longest unbroken run of points inside the circle, the earlier one on a tie. It
	// cuts at existing points rather than at the circle itself, so the result is only as fine as
	// their spacing. Returns true if the run includes the last point; missing weights count as 0.
	bool recortar_al_circulo(const std::vector<Punto2>& Puntos, const std::vector<float>& Pesos, double Cx, double Cy, double Radio,
		std::vector<Punto2>& Corte, std::vector<float>& PesosDelCorte)
	{
		// This local Largo hides the distance helper of the same name, so the helper cannot be
		// called in here.
		size_t Mejor = 0, Largo = 0;
		for (size_t I = 0; I < Puntos.size();)
		{
			if (std::hypot(Puntos[I].X - Cx, Puntos[I].Y - Cy) > Radio)
			{
				++I;
				continue;
			}
			size_t J = I;
			while (J < Puntos.size() && std::hypot(Puntos[J].X - Cx, Puntos[J].Y - Cy) <= Radio) ++J;
			if (J - I > Largo) Mejor = I, Largo = J - I;
			I = J;
		}
		Corte.assign(Puntos.begin() + std::ptrdiff_t(Mejor), Puntos.begin() + std::ptrdiff_t(Mejor + Largo));
		PesosDelCorte.clear();
		for (size_t I = Mejor; I < Mejor + Largo; ++I) PesosDelCorte.push_back(I < Pesos.size() ? Pesos[I] : 0.f);
		return Largo > 0 && Mejor + Largo == Puntos.size();
	}

	// One vehicle, plus one for each full 900000 of length: 2,000,000 gives 3.
	int32_t vehiculos_del_grupo(double Longitud)
	{
		const double Q = -1.0 / 900000.0;
		return int32_t(1 - int64_t(std::trunc(Longitud * Q)));
	}

	// Looks at both ends of the other pieces, since a piece can be entered from either. The score
	// is the cosine of the turn from U, a unit vector: 1 is straight on, 0 a right angle and -1
	// back again. The current piece is left out, which rules out turning round on it.
	std::vector<SalidaCandidata> candidatos_de_salida(const std::vector<TramoDeTrafico>& Tramos, uint32_t Actual, Punto2 Desde, Punto2 U,
		double Distancia)
	{
		std::vector<SalidaCandidata> C;
		for (uint32_t I = 0; I < Tramos.size(); ++I)
		{
			const std::vector<Punto2>& P = Tramos[I].Puntos;
			if (I == Actual || P.size() < 2) continue;
			for (const uint8_t Directo : {uint8_t(1), uint8_t(0)})
			{
				const Punto2 Extremo = Directo ? P.front() : P.back();
				const Punto2 Segundo = Directo ? P[1] : P[P.size() - 2];
				if (Largo(Extremo, Desde) > Distancia) continue;
				const double Dx = Segundo.X - Extremo.X, Dy = Segundo.Y - Extremo.Y;
				C.push_back({I, Directo, (U.X * Dx + U.Y * Dy) / std::max(std::hypot(Dx, Dy), 1.0)});
			}
		}
		return C;
	}

	// Turns sharper than about 120 degrees are dropped, and straight on means within about 60.
	// With bRecto the straightest such exit is taken, or -1 if there is none; otherwise the hash
	// picks among those left.
	std::pair<int64_t, uint8_t> elegir_salida(const std::vector<SalidaCandidata>& Candidatos, bool bRecto, uint64_t H)
	{
		std::vector<SalidaCandidata> Quedan;
		for (const SalidaCandidata& C : Candidatos)
			if (C.Puntuacion > -0.5) Quedan.push_back(C);
		const SalidaCandidata* Recta = nullptr;
		for (const SalidaCandidata& C : Quedan)
			if (C.Puntuacion > 0.5 && (!Recta || C.Puntuacion > Recta->Puntuacion)) Recta = &C;
		if (bRecto || Quedan.empty()) return Recta ? std::pair<int64_t, uint8_t>{Recta->Tramo, Recta->Directo} : std::pair<int64_t, uint8_t>{-1, 1};
		const SalidaCandidata& C = Quedan[size_t(H % Quedan.size())];
		return {C.Tramo, C.Directo};
	}

	SendasDelPueblo sendas_del_pueblo(const std::vector<EjeVia>& Entrada)
	{
		SendasDelPueblo S;
		S.Ejes = enlazar_ejes(Entrada, 500.0);
		S.Trazado = trazar_cruces_y_tramos(S.Ejes, {.Tolerancia = 500.0, .Tope = 1e18});
		return S;
	}

	// Prepares the pieces and junction arms first, then makes a group of one or two circuits for
	// each usable piece and direction, and fills it with vehicles. The same input and seed give
	// the same traffic.
	std::vector<RecorridoDeTrafico> trafico_del_pueblo(const std::vector<EjeVia>& Entrada, int64_t Cx, int64_t Cy, int64_t Radio, uint64_t Semilla,
		int32_t Dia, const std::vector<GlorietaDelPlan>& Glorietas)
	{
		std::vector<RecorridoDeTrafico> Todos;
		if (Entrada.empty()) return Todos;
		const SendasDelPueblo Sendas = sendas_del_pueblo(Entrada);
		const std::vector<EjeVia>& Ejes = Sendas.Ejes;
		const TrazadoDeCalzadas& Trazado = Sendas.Trazado;
		const std::vector<IncidenciaDeVia> Incidencias = incidencias_de_via(Entrada, Dia);
		const std::vector<PeajeEnTramo> Peajes = peajes_en_tramos(Trazado.Tramos, Ejes);
		RedDeTrafico R{Trazado, Ejes, {}, std::vector<std::vector<double>>(Trazado.Cruces.size()), double(Cx), double(Cy), double(Radio)};

		// Sized like Trazado.Tramos, so one index serves both lists; pieces skipped below stay
		// empty and are filtered out later by their point count.
		R.Tramos.resize(Trazado.Tramos.size());
		for (size_t I = 0; I < Trazado.Tramos.size(); ++I)
		{
			const TramoDeCalzada& T = Trazado.Tramos[I];
			if (T.Eje >= Ejes.size() || T.Puntos.size() < 2) continue;
			TramoDeTrafico& Tr = R.Tramos[I];
			Tr.Puntos.push_back({T.Puntos[0].X, T.Puntos[0].Y});
			for (size_t K = 1; K < T.Puntos.size(); ++K)
			{
				const Punto2 A{T.Puntos[K - 1].X, T.Puntos[K - 1].Y}, B{T.Puntos[K].X, T.Puntos[K].Y};
				// Long stretches are split to at most 25000, so 60000 becomes three of 20000. The
				// cut to the circle, the toll search and the incident tests all look only at
				// points and need this density.
				const int64_t N = std::max<int64_t>(1, int64_t(std::ceil(Largo(A, B) / 25000.0)));
				for (int64_t J = 1; J <= N; ++J)
				{
					const double F = double(J) / double(N);
					Tr.Puntos.push_back({A.X + (B.X - A.X) * F, A.Y + (B.Y - A.Y) * F});
				}
			}
			for (const Punto2& Q : Tr.Puntos)
			{
				double W = influencia_urbana(T, Q.X, Q.Y);
				// Within 150 m of a built-up end or inside a circle of the piece the road counts as a street.
				if (en_zona_de_realce(T, Q.X, Q.Y)) W = std::max(W, 1000.0);
				Tr.Pesos.push_back(float(W));
			}
			for (const PuntoPlano& Q : {T.Puntos.front(), T.Puntos.back()})
			{
				const int64_t J = cruce_cercano(R.Trazado, {Q.X, Q.Y});
				// Angles of the arms at each junction, from which arco_alrededor_del_sitio later
				// picks its exit.
				if (J >= 0) R.Brazos[size_t(J)].push_back(std::atan2(Q.Y - Trazado.Cruces[size_t(J)].Centro.Y, Q.X - Trazado.Cruces[size_t(J)].Centro.X));
			}
		}

		uint64_t Contador = 0;
		for (uint32_t I = 0; I < R.Tramos.size(); ++I)
		{
			const TramoDeCalzada& T = Trazado.Tramos[I];
			// Railway stubs and the auxiliary axes beside the roads carry no traffic.
			if (R.Tramos[I].Puntos.size() < 2 || Ejes[T.Eje].Clase >= 7) continue;
			for (const uint8_t Directo : {uint8_t(1), uint8_t(0)})
			{
				CircuitoDeTrafico Base;
				const bool bAlFinal = R.Recortado(I, Directo, Base.P, Base.W);
				const Punto2 PrimeroDelTramo = Directo ? R.Tramos[I].Puntos.front() : R.Tramos[I].Puntos.back();
				const ExtremoDeTramo& Comienzo = Directo ? T.Inicio : T.Fin;
				if (Base.P.size() < 2) continue;
				// Circuits begin only at the circle's edge or at a free end of a road. A start at
				// a junction is left to circuits that arrive there from other pieces.
				if (Largo(Base.P.front(), PrimeroDelTramo) < 1.0 && (Comienzo.EnCruce || Comienzo.EntraEnGlorieta)) continue;
				const double Tl = Base.Longitud();
				if (Tl < 20000.0) continue;
				const uint64_t H = mezcla64((uint64_t(Directo) * 0x2545f4914f6cdd1dull + uint64_t(I) * 0x4a8be9229ed9ba3aull) ^ Semilla);
				const ExtremoDeTramo& E = Lejano(T, Directo);
				uint8_t ParadaFinal = 0;
				double DistanciaFinal = 0.0;
				if (bAlFinal && E.Regulado())
				{
					ParadaFinal = E.Parada() ? 2 : 1;
					// The mark sits 2000 before the end, and the minimum length just checked keeps
					// it ahead of the start.
					DistanciaFinal = Tl - 2000.0;
					Base.M.push_back({DistanciaFinal, ParadaFinal});
				}
				// Must be filled before the circuit is continued, because the arc and the curve
				// read the last offset.
				Base.D.assign(Base.P.size(), carril_de_tramo(R, I));

				std::vector<CircuitoDeTrafico> Grupo;
				if (bAlFinal && (E.EnCruce || E.EntraEnGlorieta))
				{
					const Punto2 U = Rumbo(Base);
					const int64_t J = E.EntraEnGlorieta ? cruce_cercano(R.Trazado, Base.P.back()) : -1;
					std::vector<SalidaCandidata> Cands;
					if (J >= 0)
					{
						const CruceDeCalzadas& Cr = Trazado.Cruces[size_t(J)];
						// At a roundabout exits are sought round its centre, as they lie on all
						// sides and not just near the entry. Sharp turns are kept here, unlike at
						// plain junctions.
						Cands = candidatos_de_salida(R.Tramos, I, {Cr.Centro.X, Cr.Centro.Y}, U, Cr.RadioExterior + 6000.0);
					}
					else
						for (const SalidaCandidata& C : candidatos_de_salida(R.Tramos, I, Base.P.back(), U, 60000.0))
							if (C.Puntuacion > -0.5) Cands.push_back(C);
					std::stable_sort(Cands.begin(), Cands.end(), [](const SalidaCandidata& A, const SalidaCandidata& B) { return A.Puntuacion > B.Puntuacion; });
					// No exit at all: the circuit ends at the junction.
					std::vector<SalidaCandidata> Elegidas;
					if (!Cands.empty())
					{
						Elegidas.push_back(E.Regulado() && J < 0 ? Cands[size_t(H % Cands.size())] : Cands[0]);
						if (Cands.size() >= 2)
						{
							SalidaCandidata S = Cands[1 + size_t((H >> 20) % (Cands.size() - 1))];
							// The first choice may already be this one; taking the best candidate
							// then keeps the two circuits different.
							if (S.Tramo == Elegidas[0].Tramo && S.Directo == Elegidas[0].Directo) S = Cands[0];
							Elegidas.push_back(S);
						}
					}
					for (const SalidaCandidata& S : Elegidas)
					{
						CircuitoDeTrafico C = Base;
						ContinuacionDeRecorrido K = continuar_recorrido(R, C, I, E, S.Tramo, S.Directo, H);
						// Follows up to six more pieces after the first, stopping at the circle,
						// at a free end or where no exit fits.
						for (uint64_t Vez = 0; Vez < 6 && K.Tramo >= 0 && K.bAlFinal; ++Vez)
						{
							const ExtremoDeTramo& E2 = Lejano(Trazado.Tramos[size_t(K.Tramo)], K.Directo);
							if (!E2.EnCruce && !E2.EntraEnGlorieta) break;
							// Measured from the current end, so the mark must be added before the
							// circuit grows.
							if (E2.Regulado()) C.M.push_back({C.Longitud() - 2000.0, uint8_t(E2.Parada() ? 2 : 1)});
							K = continuar_recorrido(R, C, uint32_t(K.Tramo), E2, -1, 1, mezcla64(H + Vez));
						}
						Grupo.push_back(std::move(C));
					}
				}
				if (Grupo.empty()) Grupo.push_back(Base);
				// Circuits of a group can be shifted differently by roundabouts, so each needs its
				// own copy of the final stop distance.
				std::vector<double> Finales(Grupo.size(), DistanciaFinal);
				for (size_t K = 0; K < Grupo.size(); ++K)
				{
					CircuitoDeTrafico& C = Grupo[K];
					// Roundabouts come first because they change lengths and move the marks
					// already set. Incidents come last so that a cut also drops the toll marks
					// beyond it.
					for (const GlorietaDelPlan& G : Glorietas) rodear_glorieta(C, G, &Finales[K]);
					paradas_de_peaje(Peajes, C);
					aplicar_incidencias(Incidencias, Ejes, C);
				}

				// The group's vehicles, evenly spaced at one speed.
				double N = 0.0;
				// The longest circuit sets both the number of vehicles and the common length used
				// for spacing.
				for (const CircuitoDeTrafico& C : Grupo) N = std::max(N, C.Longitud());
				const int32_t Vehiculos = vehiculos_del_grupo(N);
				const size_t Primero = Todos.size();
				const int64_t Tipo = Ejes[T.Eje].Clase;
				for (int32_t K = 0; K < Vehiculos; ++K)
				{
					const CircuitoDeTrafico& C = Grupo[size_t(K) % Grupo.size()];
					RecorridoDeTrafico V;
					V.Semilla = mezcla64(mezcla64(++Contador * 0x9e3779b97f4a7c15ull) ^ Semilla);
					const uint64_t Rr = V.Semilla % 100u;
					if (Tipo == 4 || Tipo == 5) V.Clase = Rr < 60 ? 3 : 1;
					else V.Clase = Rr < 62 ? 0 : (Rr < 85 ? 1 : 2);
					int32_t Limite = LimiteDeVia(Tipo);
					if (V.Clase == 2) Limite = 4 * Limite / 5;
					if (V.Clase == 3) Limite = 25;
					// Converts km/h to mm/s and varies it from 90 to 110 percent: 110 becomes
					// 30555, and at 90 percent 27499.
					V.Velocidad = int32_t((Limite * 1000000) / 3600) * int32_t(90 + (V.Semilla >> 40) % 21) / 100;
					V.Desfase = double((V.Semilla >> 24) % 1000u) * N * 0.001;
					V.LongitudMinima = N;
					V.Puntos = C.P;
					V.PesoUrbano = C.W;
					V.LateralesPorPunto = C.D;
					V.Paradas = C.M;
					V.InicioX = C.P.front().X, V.InicioY = C.P.front().Y, V.FinX = C.P.back().X, V.FinY = C.P.back().Y;
					V.Lateral = C.D.empty() ? 0.0 : double(C.D.front());
					V.TipoDeParada = ParadaFinal;
					V.DistanciaDeParada = Finales[size_t(K) % Grupo.size()];
					Todos.push_back(std::move(V));
				}
				int32_t Lenta = std::numeric_limits<int32_t>::max();
				for (size_t K = Primero; K < Todos.size(); ++K) Lenta = std::min(Lenta, Todos[K].Velocidad);
				double Periodo = 0.0;
				for (size_t K = Primero; K < Todos.size(); ++K)
				{
					RecorridoDeTrafico& V = Todos[K];
					// All take the slowest speed, as differing speeds would break the even
					// spacing. The profile depends on the speed and must be built after this. The
					// local Lenta hides the constant of that name.
					V.Velocidad = Lenta;
					V.Acumuladas = distancias_acumuladas(V.Puntos);
					V.Perfil = fases_del_recorrido(V, V.Acumuladas.back());
					Periodo = std::max(Periodo, V.Perfil.Duracion);
				}
				// Saved before the loop overwrites it, so the first vehicle's random offset shifts
				// the whole group.
				const double Desfase0 = Primero < Todos.size() ? Todos[Primero].Desfase : 0.0;
				for (size_t K = Primero; K < Todos.size(); ++K)
				{
					Todos[K].Periodo = Periodo;
					// With N = 2,000,000, three vehicles and a first offset of 1,500,000, the
					// offsets are 1,500,000, about 166,667 and about 833,333.
					Todos[K].Desfase = N > 0.0 ? std::fmod(double(K - Primero) * N / double(Vehiculos) + Desfase0, N) : 0.0;
				}
			}
		}
		return Todos;
	}
}
