/*
 * Lays out railway axes in plan, in millimetres for coordinates and metres for distances along the
 * line. corredor_de_linea picks a polyline between two points that trades length against steep
 * ground, and eje_desde_poligonal rounds its corners with the curves from curva_de_vertice and
 * samples the result. trazar_eje chains both for a whole line. Branches go through
 * rama_hacia_punto, which leaves the base axis by a turnout and then runs the same two steps to
 * its destination; eje_de_ramal also joins the parent's stretch in front.
 */
#include "Ferrocarril/trazado_en_planta.h"

#include "Terreno/altura_del_suelo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		constexpr double Pi = std::numbers::pi;
		// Marks unreachable states; it is a quarter of the largest double, so adding to it does
		// not overflow.
		constexpr double SinAlcanzar = 4.4942328371557893e307;

		// Into (-pi, pi].
		double envolver(double A)
		{
			A = std::remainder(A, 2.0 * Pi);
			// remainder can return exactly -pi, which is moved to pi so that a half turn has one
			// value.
			return A <= -Pi ? A + 2.0 * Pi : A;
		}

		double rumbo(PuntoXY A, PuntoXY B) { return std::atan2(B.second - A.second, B.first - A.first); }

		// The parent's axis up to the junction, easing over its last 50 m onto the track D mm aside that the
		// turnout leaves from, so that the branch that follows runs on from it without a sideways step.
		EjeFerroviario tramo_hasta_la_via(const EjeFerroviario& Padre, double Empalme, double D)
		{
			EjeFerroviario R = tramo_de_eje(Padre, 0.0, Empalme, false);
			if (D == 0.0 || R.Puntos.size() < 2) return R;
			// A junction nearer than 50 m to the start eases over what there is. The points past A
			// are dropped and a point at A itself is added if needed, so the eased part starts
			// from an exact place.
			const double T = std::min(50.0, Empalme), A = Empalme - T;
			while (R.Puntos.size() > 1 && R.Puntos.back().S > A + 1e-6) R.Puntos.pop_back();
			if (R.Puntos.back().S < A - 1e-6) R.Puntos.push_back(Padre.PuntoEn(A));
			const int N = 10;
			for (int K = 1; K <= N; ++K)
			{
				const double U = double(K) / N;
				PuntoDeEje P = Padre.PuntoEn(A + T * U);
				const double Nx = -P.DirY, Ny = P.DirX;
				// The sideways shift follows U * U * (3 - 2U), whose slope is zero at both ends,
				// so the heading matches the parent's there. With D = 2000 and T = 50, halfway
				// along the shift is 1000 and the slope 2000 * 6 * 0.25 / 50000 = 0.06.
				const double Lado = D * U * U * (3.0 - 2.0 * U), Pendiente = D * 6.0 * U * (1.0 - U) / (T * 1000.0);
				P.X += Lado * Nx;
				P.Y += Lado * Ny;
				const double Dx = P.DirX + Pendiente * Nx, Dy = P.DirY + Pendiente * Ny, M = std::hypot(Dx, Dy);
				P.DirX = Dx / M;
				P.DirY = Dy / M;
				P.S = A + T * U;
				R.Puntos.push_back(P);
			}
			R.Puntos.back().S = Empalme;
			return R;
		}

		// Cost in metres: the length plus 60 for each metre of height beyond what the maximum
		// gradient allows, sampled at most 200 m apart. On a 1000 m leg at 0.02 each of the 5
		// steps may climb 4 m, so one that climbs 7 adds 180.
		double coste_de_tramo(PuntoXY P, PuntoXY Q, const ParametrosDeTrazado& Par, const AlturaDelSuelo& Suelo)
		{
			const double L = std::hypot(Q.first - P.first, Q.second - P.second) * 0.001;
			const int K = std::max(2, int(std::ceil(L * 0.005)));
			double Anterior = Suelo(P.first, P.second), Exceso = 0.0;
			for (int I = 1; I <= K; ++I)
			{
				const double F = double(I) / K;
				const double H = Suelo(P.first + (Q.first - P.first) * F, P.second + (Q.second - P.second) * F);
				Exceso += std::max(0.0, std::abs(H - Anterior) * 0.001 - L * Par.RampaMaxima / K);
				Anterior = H;
			}
			return 60.0 * Exceso + L;
		}

		// Factor that, times speed squared in km/h over the radius in metres, gives the balancing
		// cant in millimetres. A width of 1435 gives 1507 / 127 = 11.87.
		double distancia_entre_railes(const ParametrosDeTrazado& P) { return (P.Ancho + 72) / 127.0; }
	}

	AlturaDelSuelo suelo_de_la_region()
	{
		// floor rather than a plain cast, so negative coordinates round the same way as positive
		// ones.
		return [](double X, double Y) { return altura_procedural(int64_t(std::floor(X)), int64_t(std::floor(Y))); };
	}

	ParametrosDeTrazado parametros_de_clase(uint8_t Clase)
	{
		if (Clase == 1) return {300.0, 1435, 180.0, 65.0, 0.025, 5000.0, 1500.0, 0.26, 1000.0, 10.0};
		if (Clase == 2) return {90.0, 1000, 110.0, 75.0, 0.02, 1800.0, 900.0, 0.7, 250.0, 10.0};
		return {};
	}

	ParametrosDeTrazado parametros_de_trazado(uint8_t Clase, bool Existente)
	{
		ParametrosDeTrazado P = parametros_de_clase(Clase);
		// Class 1 ignores Existente; the others get their own values for an existing line.
		if (!Existente || Clase == 1) return P;
		if (Clase == 2)
		{
			P.VelocidadDeProyecto = 60.0;
			P.RampaMaxima = 0.025;
			P.PasoDeCorredor = 1500.0;
			P.QuiebroMaximo = 0.9;
			return P;
		}
		P.VelocidadDeProyecto = 100.0;
		P.RampaMaxima = 0.02;
		P.PasoDeCorredor = 2000.0;
		P.DesvioMaximo = 1500.0;
		P.QuiebroMaximo = 0.7;
		P.LongitudDeSuavizado = 300.0;
		return P;
	}

	double radio_minimo(const ParametrosDeTrazado& P)
	{
		const double V = P.VelocidadDeProyecto;
		return distancia_entre_railes(P) * V * V / (P.PeralteMaximo + P.InsuficienciaMaxima);
	}

	// Starts at 1.5 times the minimum radius and shrinks it by 15 % until the tangent fits in 0.45
	// of the shorter side. Staying under half keeps the curves at both ends of a side from
	// overlapping. Below a radius of 50 the curve is accepted without that test.
	CurvaDeVertice curva_de_vertice(double Deflexion, double LadoMenor, const ParametrosDeTrazado& P)
	{
		if (std::abs(Deflexion) < 1e-4) return {};
		const double E = distancia_entre_railes(P);
		const double A = std::abs(Deflexion);
		double R = 1.5 * radio_minimo(P);
		for (int Intento = 0; Intento <= 40; ++Intento)
		{
			const double V = std::min(P.VelocidadDeProyecto, std::sqrt((P.PeralteMaximo + P.InsuficienciaMaxima) * R / E));
			// The transition may not exceed R * A, or the circular arc between the two transitions
			// would have a negative length.
			const double L = std::min(std::max(20.0, 0.053583676268861465 * V * V * V / R), R * A);
			// With R = 1000, L = 100 and A = 0.2 the tangent is 1000.42 * 0.10033 + 50 = 150.4.
			const double T = (L * L / (24.0 * R) + R) * std::tan(A / 2.0) + L / 2.0;
			if (T > 0.45 * LadoMenor && R >= 50.0)
			{
				if (Intento == 40) break;
				R *= 0.85;
				continue;
			}
			return {Deflexion, R, L, T};
		}
		// A zero radius tells eje_desde_poligonal to leave the vertex as a plain corner.
		return {Deflexion, 0.0, 0.0, 0.0};
	}

	std::vector<PuntoXY> corredor_de_linea(PuntoXY A, PuntoXY B, const ParametrosDeTrazado& P, double Lado, double M,
		const AlturaDelSuelo& Suelo)
	{
		const double Dx = B.first - A.first, Dy = B.second - A.second;
		const double D = std::hypot(Dx, Dy), Dm = D * 0.001;
		// Number of intermediate stations: 12000 m with a step of 2000 gives 5. With none the
		// corridor is the straight line.
		const int N = int(std::clamp(std::floor(Dm / P.PasoDeCorredor) - 1.0, 0.0, 14.0));
		if (N == 0 || Dm < 1.0) return {A, B};
		const double Nx = -Dy / D, Ny = Dx / D;

		// Candidates of every station: one at each end, five in between.
		std::vector<std::array<PuntoXY, 5>> Cand(N + 2);
		std::vector<int> Cuantos(N + 2, 5);
		Cuantos.front() = Cuantos.back() = 1;
		Cand.front()[0] = A;
		Cand.back()[0] = B;
		for (int J = 1; J <= N; ++J)
		{
			const double T = double(J) / (N + 1);
			// The largest offset grows by 0.21 m per metre from the nearer end, up to
			// DesvioMaximo. The five candidates spread evenly from M to it on the side given by
			// Lado; if it is less than M, they coincide at M.
			const double H = std::min(std::min(T, 1.0 - T) * Dm * 210.0, P.DesvioMaximo * 1000.0);
			for (int C = 0; C < 5; ++C)
			{
				const double O = std::max(M, std::min(M + (H - M) * C * 0.25, H));
				Cand[J][C] = {A.first + T * Dx + O * Lado * Nx, A.second + T * Dy + O * Lado * Ny};
			}
		}

		// Costs of the states (candidate a at j - 1, candidate b at j) and their predecessors.
		using Tabla = std::array<std::array<double, 5>, 5>;
		using Previos = std::array<std::array<int, 5>, 5>;
		// A state is a pair of consecutive candidates, not one, because the turn limit checked
		// below involves three points in a row.
		std::vector<Tabla> Coste(N + 2);
		std::vector<Previos> Previo(N + 2);
		for (auto& T : Coste)
			for (auto& F : T) F.fill(SinAlcanzar);
		// A leg's cost does not depend on the station before it: each is sampled once.
		std::vector<Tabla> Tramo(N + 2);
		for (int J = 1; J <= N + 1; ++J)
			for (int Aa = 0; Aa < Cuantos[J - 1]; ++Aa)
				for (int Bb = 0; Bb < Cuantos[J]; ++Bb) Tramo[J][Aa][Bb] = coste_de_tramo(Cand[J - 1][Aa], Cand[J][Bb], P, Suelo);
		// The first leg has no turn to check, so it seeds the table directly.
		for (int B1 = 0; B1 < Cuantos[1]; ++B1) Coste[1][0][B1] = Tramo[1][0][B1];
		for (int J = 2; J <= N + 1; ++J)
			for (int Pp = 0; Pp < Cuantos[J - 2]; ++Pp)
				for (int Aa = 0; Aa < Cuantos[J - 1]; ++Aa)
				{
					if (Coste[J - 1][Pp][Aa] >= SinAlcanzar) continue;
					const double Entrada = rumbo(Cand[J - 2][Pp], Cand[J - 1][Aa]);
					for (int Bb = 0; Bb < Cuantos[J]; ++Bb)
					{
						const double Giro = envolver(rumbo(Cand[J - 1][Aa], Cand[J][Bb]) - Entrada);
						if (std::abs(Giro) > P.QuiebroMaximo) continue;
						const double C = Coste[J - 1][Pp][Aa] + Tramo[J][Aa][Bb];
						if (C < Coste[J][Aa][Bb])
						{
							Coste[J][Aa][Bb] = C;
							Previo[J][Aa][Bb] = Pp;
						}
					}
				}
		int Mejor = -1;
		for (int Aa = 0; Aa < 5; ++Aa)
			if (Coste[N + 1][Aa][0] < SinAlcanzar && (Mejor < 0 || Coste[N + 1][Aa][0] < Coste[N + 1][Mejor][0])) Mejor = Aa;
		// If no path keeps within the turn limit, the straight line is returned.
		if (Mejor < 0) return {A, B};

		std::vector<int> Elegido(N + 2, 0);
		Elegido[N] = Mejor;
		// Walks back from the end: the predecessor of a pair gives the candidate two stations
		// earlier. The last station has a single candidate, 0.
		for (int J = N + 1; J >= 2; --J) Elegido[J - 2] = Previo[J][Elegido[J - 1]][Elegido[J]];

		std::vector<PuntoXY> R{A};
		for (int J = 1; J <= N; ++J)
		{
			const PuntoXY Q = Cand[J][Elegido[J]];
			// A point that changes the heading by less than 0.001 rad replaces the previous one,
			// which avoids needless vertices. The start is never replaced, as at least two points
			// are required.
			if (R.size() >= 2 && std::abs(envolver(rumbo(R.back(), Q) - rumbo(R[R.size() - 2], R.back()))) < 0.001) R.back() = Q;
			else R.push_back(Q);
		}
		R.push_back(B);
		return R;
	}

	EjeFerroviario eje_desde_poligonal(const std::vector<PuntoXY>& V, const ParametrosDeTrazado& P)
	{
		EjeFerroviario Eje;
		const size_t N = V.size();
		if (N < 2) return Eje;
		std::vector<double> Largo(N - 1), Rumbo(N - 1);
		for (size_t I = 0; I + 1 < N; ++I)
		{
			Largo[I] = std::hypot(V[I + 1].first - V[I].first, V[I + 1].second - V[I].second) * 0.001;
			Rumbo[I] = rumbo(V[I], V[I + 1]);
		}
		std::vector<CurvaDeVertice> Curvas(N);
		for (size_t I = 1; I + 1 < N; ++I) Curvas[I] = curva_de_vertice(envolver(Rumbo[I] - Rumbo[I - 1]), std::min(Largo[I - 1], Largo[I]), P);

		double X = V[0].first, Y = V[0].second, Th = Rumbo[0], S = 0.0;
		PuntoDeEje Primero;
		Primero.X = X;
		Primero.Y = Y;
		Primero.DirX = std::cos(Th);
		Primero.DirY = std::sin(Th);
		Eje.Puntos.push_back(Primero);
		for (size_t I = 1; I < N; ++I)
		{
			PuntoXY Meta = V[I];
			if (I + 1 < N)
				Meta = {V[I].first - Curvas[I].Tangente * std::cos(Rumbo[I - 1]) * 1000.0, V[I].second - Curvas[I].Tangente * std::sin(Rumbo[I - 1]) * 1000.0};
			const double Dist = std::hypot(Meta.first - X, Meta.second - Y);
			if (Dist > 1.0)
			{
				// The heading is taken afresh from the current position to the target, so small
				// errors at the end of a curve do not carry on along the line.
				Th = std::atan2(Meta.second - Y, Meta.first - X);
				Eje.AnadirPiezas(X, Y, Th, S, {{Dist * 0.001, 0.0, 0.0}}, 2.5 * P.PasoDeMuestreo);
			}
			const CurvaDeVertice& C = Curvas[I];
			if (I + 1 < N && C.Radio > 0.0)
			{
				const double K = (C.Deflexion > 0 ? 1.0 : -1.0) / C.Radio;
				// Each transition turns half of L / R, so the arc is |Deflexion| * R - L long.
				// With R = 1000, L = 100 and a turn of 0.2, that is 0.05 + 0.1 + 0.05.
				Eje.AnadirPiezas(X, Y, Th, S,
					{{C.Transicion, 0.0, K}, {std::max(std::abs(C.Deflexion) * C.Radio - C.Transicion, 0.0), K, K}, {C.Transicion, K, 0.0}},
					P.PasoDeMuestreo);
			}
		}
		return Eje;
	}

	EjeFerroviario trazar_eje(PuntoXY A, PuntoXY B, uint8_t Clase, double Lado, double DesvioMinimo, bool Existente)
	{
		const ParametrosDeTrazado P = parametros_de_trazado(Clase, Existente);
		const AlturaDelSuelo Suelo = suelo_de_la_region();
		return eje_desde_poligonal(corredor_de_linea(A, B, P, Lado, DesvioMinimo, Suelo), P);
	}

	EjeFerroviario eje_desviado(const EjeFerroviario& Principal, double Punta, const DesvioDeVia& Desvio, double Recta)
	{
		return rama_de_desvio(Principal, Punta, Desvio, Recta);
	}

	EjeFerroviario rama_de_desvio(const EjeFerroviario& Principal, double Punta, const GeometriaDeDesvio& Desvio, double Recta)
	{
		EjeFerroviario Eje;
		// Written as a negated comparison so that a NaN radius is rejected too.
		if (!Principal.Usable() || !(Desvio.Radio > 0.0)) return Eje;
		PuntoDeEje P0 = Principal.PuntoEn(Punta);
		P0.S = 0.0;
		P0.Curvatura = 0.0;
		P0.Peralte = 0.0;
		Eje.Puntos.push_back(P0);
		double X = P0.X, Y = P0.Y, Th = std::atan2(P0.DirY, P0.DirX), S = 0.0;
		const double K = (Desvio.AIzquierda ? 1.0 : -1.0) / Desvio.Radio;
		Eje.AnadirPiezas(X, Y, Th, S, {{Desvio.Radio * Desvio.Angulo(), K, K}, {Recta, 0.0, 0.0}}, 2.0);
		// The branch copies the main line's height at the same distance from the points, keeping
		// both tracks level with each other along the turnout.
		for (PuntoDeEje& Q : Eje.Puntos) Q.Z = Principal.PuntoEn(Punta + Q.S).Z;
		return Eje;
	}

	EjeFerroviario eje_desde_desvio(const EjeFerroviario& Base, double Empalme, DesvioDeVia& Desvio, PuntoXY Destino,
		const ParametrosDeTrazado& P, double Lado, double Salida, const AlturaDelSuelo& Suelo)
	{
		return rama_hacia_punto(Base, Empalme, Desvio, Destino, P, Lado, Suelo, Salida);
	}

	EjeFerroviario rama_hacia_punto(const EjeFerroviario& Base, double Empalme, DesvioDeVia& Desvio, PuntoXY Destino,
		const ParametrosDeTrazado& P, double Lado, const AlturaDelSuelo& Suelo, double Salida)
	{
		if (!Base.Usable()) return {};
		const PuntoDeEje J = Base.PuntoEn(Empalme);
		// The sign of the cross product tells the side: from the origin heading (1, 0), a
		// destination at (5, 3) gives 3 and lies left. It overwrites the caller's value, and
		// straight ahead counts as left.
		Desvio.AIzquierda = uint8_t((Destino.second - J.Y) * J.DirX - (Destino.first - J.X) * J.DirY >= 0.0);
		const EjeFerroviario Desviado = rama_de_desvio(Base, Empalme, Desvio, 0.0);
		if (!Desviado.Usable()) return {};
		const PuntoDeEje& Fin = Desviado.Puntos.back();
		const PuntoXY Inicio{Fin.X + Fin.DirX * Salida * 1000.0, Fin.Y + Fin.DirY * Salida * 1000.0};
		// The first leg runs Salida metres along the turnout's final heading, so the plain line
		// starts without a kink and turns no sooner than that leg.
		std::vector<PuntoXY> Poligonal{{Fin.X, Fin.Y}};
		for (const PuntoXY& Q : corredor_de_linea(Inicio, Destino, P, Lado, 0.0, Suelo)) Poligonal.push_back(Q);
		const EjeFerroviario Resto = eje_desde_poligonal(Poligonal, P);
		if (!Resto.Usable()) return {};
		return unir_ejes(Desviado, Resto);
	}

	EjeFerroviario eje_de_ramal(const EjeFerroviario& Padre, double Empalme, PuntoXY Destino, uint8_t Clase, bool Existente,
		double DesplazamientoDeVia, DesvioEnVia* Desvio)
	{
		if (!Padre.Usable()) return {};
		const PuntoDeEje P = Padre.PuntoEn(Empalme);
		const bool Izquierda = (Destino.second - P.Y) * P.DirX - (Destino.first - P.X) * P.DirY >= 0.0;
		const double D = Izquierda ? DesplazamientoDeVia : -DesplazamientoDeVia;
		const EjeFerroviario Base = D != 0.0 ? eje_desplazado(Padre, D) : Padre;
		DesvioDeVia Aparato = desvio_de_linea(Clase, !Existente, uint8_t(Izquierda));
		const AlturaDelSuelo Suelo = suelo_de_la_region();
		const EjeFerroviario Rama =
			rama_hacia_punto(Base, Empalme, Aparato, Destino, parametros_de_trazado(Clase, Existente), 1.0, Suelo, 250.0);
		if (!Rama.Usable()) return Rama;
		// Written once the branch is known to be usable; on an earlier return the caller's record
		// stays as it was.
		if (Desvio) *Desvio = {Empalme, D, Aparato};
		// The result runs from the parent's start, eased onto the offset track that the branch
		// leaves from, so the two pieces meet at the junction.
		return unir_ejes(tramo_hasta_la_via(Padre, Empalme, D), Rama);
	}
}
