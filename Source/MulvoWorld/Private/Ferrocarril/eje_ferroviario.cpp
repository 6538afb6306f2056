/*
 * Handles a track axis as a polyline of points ordered by chainage S: interpolating, projecting,
 * building it from pieces, shifting, cutting, joining and thinning. Plan coordinates are in
 * millimetres, but S and piece lengths are in metres and curvature is in 1/m, which explains the
 * factors of 1000. AnadirPiezas grows the axis it is called on, while the free functions return a
 * new axis and leave their input alone. S must rise along Puntos, because PuntoEn searches it by
 * halving.
 */
#include "Ferrocarril/eje_ferroviario.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mulvo::escena::ferrovia
{
	PuntoDeEje EjeFerroviario::PuntoEn(double S) const
	{
		if (Puntos.empty()) return {};
		if (S <= Puntos.front().S) return Puntos.front();
		if (S >= Puntos.back().S) return Puntos.back();
		// The two end tests above ensure that a point beyond S exists and that it has a
		// predecessor.
		const auto It = std::upper_bound(Puntos.begin(), Puntos.end(), S, [](double V, const PuntoDeEje& P) { return V < P.S; });
		const PuntoDeEje& B = *It;
		const PuntoDeEje& A = *(It - 1);
		const double T = (S - A.S) / std::max(B.S - A.S, 1e-9);
		const auto Mezcla = [T](double U, double V) { return U + (V - U) * T; };
		PuntoDeEje R;
		R.X = Mezcla(A.X, B.X);
		R.Y = Mezcla(A.Y, B.Y);
		R.Z = Mezcla(A.Z, B.Z);
		R.S = S;
		R.Curvatura = Mezcla(A.Curvatura, B.Curvatura);
		R.Peralte = Mezcla(A.Peralte, B.Peralte);
		const double Dx = Mezcla(A.DirX, B.DirX), Dy = Mezcla(A.DirY, B.DirY);
		// A blend of two unit vectors is shorter than one, so it is brought back to unit length;
		// the floor covers opposite directions that cancel out.
		const double N = std::max(std::hypot(Dx, Dy), 1e-12);
		R.DirX = Dx / N;
		R.DirY = Dy / N;
		return R;
	}

	// Finds the chainage nearest to a point in plan, ignoring height. With fewer than two points
	// it returns 0 and a distance of the largest double; on a tie the earlier stretch wins.
	double EjeFerroviario::Proyectar(double X, double Y, double* Distancia) const
	{
		double Mejor = std::numeric_limits<double>::max(), S = 0.0;
		// A stretch lies in its box: one whose box is farther than the best so far, by more than any
		// rounding of the distance (a micrometre), cannot be the nearest, and is passed over unmeasured.
		double Cota = std::numeric_limits<double>::max();
		for (size_t I = 1; I < Puntos.size(); ++I)
		{
			const PuntoDeEje& A = Puntos[I - 1];
			const PuntoDeEje& B = Puntos[I];
			const double Bx = std::max({0.0, std::min(A.X, B.X) - X, X - std::max(A.X, B.X)});
			const double By = std::max({0.0, std::min(A.Y, B.Y) - Y, Y - std::max(A.Y, B.Y)});
			if (Bx * Bx + By * By > Cota) continue;
			const double Ux = B.X - A.X, Uy = B.Y - A.Y;
			// Clamping keeps the foot of the perpendicular within the stretch, and the floor makes
			// a zero-length stretch resolve to its start.
			const double T = std::clamp(((X - A.X) * Ux + (Y - A.Y) * Uy) / std::max(Ux * Ux + Uy * Uy, 1e-9), 0.0, 1.0);
			const double D = std::hypot(X - (A.X + Ux * T), Y - (A.Y + Uy * T));
			if (D < Mejor)
			{
				Mejor = D;
				S = A.S + T * (B.S - A.S);
				// Kept squared so that box distances are compared without a root.
				Cota = (Mejor + 1.0e-3) * (Mejor + 1.0e-3);
			}
		}
		if (Distancia) *Distancia = Mejor;
		return S;
	}

	// X, Y, Rumbo and S are running values, updated so that a further call continues where this
	// one ended. The starting point itself is not added to Puntos.
	void EjeFerroviario::AnadirPiezas(double& X, double& Y, double& Rumbo, double& S, const std::vector<PiezaDeTrazado>& Piezas, double Paso)
	{
		for (const PiezaDeTrazado& P : Piezas)
		{
			if (!(P.Longitud > 0.0)) continue;
			// Equal steps no longer than Paso: 95 m at 10 m gives 10 steps of 9.5 m, so the piece
			// ends exactly on its length.
			const int N = std::max(1, int(std::ceil(P.Longitud / Paso)));
			const double D = P.Longitud / N;
			for (int K = 0; K < N; ++K)
			{
				// Curvature varies linearly, so its mid-step value times the step is the exact
				// turn. The step is then laid along the heading at half that turn, the direction
				// of an arc's chord.
				const double Km = P.CurvaturaInicial + (P.CurvaturaFinal - P.CurvaturaInicial) * (K + 0.5) / N;
				const double Giro = Km * D;
				X += D * 1000.0 * std::cos(Rumbo + Giro / 2);
				Y += D * 1000.0 * std::sin(Rumbo + Giro / 2);
				Rumbo += Giro;
				S += D;
				PuntoDeEje Q;
				Q.X = X;
				Q.Y = Y;
				Q.S = S;
				Q.DirX = std::cos(Rumbo);
				Q.DirY = std::sin(Rumbo);
				Q.Curvatura = P.CurvaturaInicial + (P.CurvaturaFinal - P.CurvaturaInicial) * (K + 1) / N;
				Puntos.push_back(Q);
			}
		}
	}

	// Shifts the axis D millimetres to the left of travel, or to the right if D is negative. S is
	// kept, so one chainage names matching points on both axes.
	EjeFerroviario eje_desplazado(const EjeFerroviario& Eje, double D)
	{
		EjeFerroviario R = Eje;
		for (PuntoDeEje& P : R.Puntos)
		{
			P.X -= D * P.DirY;
			P.Y += D * P.DirX;
			// The radius shrinks towards the inside of the curve: at 500 m, 2000 mm inwards gives
			// 0.002 / 0.996, a radius of 498 m. Near zero the shift reaches the centre and the
			// curvature is left as it was.
			const double Den = 1.0 - D * 0.001 * P.Curvatura;
			if (std::abs(Den) > 1e-6) P.Curvatura /= Den;
		}
		return R;
	}

	EjeFerroviario tramo_de_eje(const EjeFerroviario& Eje, double Desde, double Hasta, bool Invertido) { return cortar_eje(Eje, Desde, Hasta, Invertido); }

	// Returns the stretch between two chainages, renumbered from 0. An unusable axis or an empty
	// range gives an axis without points.
	EjeFerroviario cortar_eje(const EjeFerroviario& Eje, double Desde, double Hasta, bool Invertido)
	{
		EjeFerroviario R;
		if (!Eje.Usable() || !(Desde < Hasta)) return R;
		R.Puntos.push_back(Eje.PuntoEn(Desde));
		// Points within a micrometre of a cut are left out, so they do not double the interpolated
		// ends.
		for (const PuntoDeEje& P : Eje.Puntos)
			if (P.S > Desde + 1e-6 && P.S < Hasta - 1e-6) R.Puntos.push_back(P);
		R.Puntos.push_back(Eje.PuntoEn(Hasta));
		if (!Invertido)
		{
			for (PuntoDeEje& P : R.Puntos) P.S -= Desde;
			R.Puntos.front().S = 0.0;
			R.Puntos.back().S = Hasta - Desde;
			return R;
		}
		std::reverse(R.Puntos.begin(), R.Puntos.end());
		for (PuntoDeEje& P : R.Puntos)
		{
			// Reversed, chainage counts back from Hasta: cutting 100 to 300, the point at 250 gets
			// 50. Direction and curvature change sign, as a left-hand curve becomes a right-hand
			// one.
			P.S = Hasta - P.S;
			P.DirX = -P.DirX;
			P.DirY = -P.DirY;
			P.Curvatura = -P.Curvatura;
		}
		R.Puntos.front().S = 0.0;
		R.Puntos.back().S = Hasta - Desde;
		return R;
	}

	EjeFerroviario unir_ejes(const EjeFerroviario& Primero, const EjeFerroviario& Segundo)
	{
		if (Primero.Puntos.size() < 2) return Segundo;
		EjeFerroviario R = Primero;
		const double L = Primero.Longitud();
		// Starts at 1 because the second axis's first point stands for the same place as the first
		// axis's last.
		for (size_t I = 1; I < Segundo.Puntos.size(); ++I)
		{
			PuntoDeEje P = Segundo.Puntos[I];
			P.S += L;
			R.Puntos.push_back(P);
		}
		return R;
	}

	EjeFerroviario eje_simplificado(const EjeFerroviario& Eje, double Tolerancia, double VanoMaximo) { return simplificar_eje(Eje, Tolerancia, VanoMaximo); }

	// Douglas-Peucker thinning with an explicit stack in place of recursion. Each point is
	// compared with the chord at its own share of the chainage, so sliding along the track counts
	// as error too. Tolerancia is in millimetres, VanoMaximo in metres.
	EjeFerroviario simplificar_eje(const EjeFerroviario& Eje, double Tolerancia, double VanoMaximo)
	{
		const size_t N = Eje.Puntos.size();
		if (N < 3) return Eje;
		std::vector<bool> Guardado(N, false);
		Guardado.front() = Guardado.back() = true;
		std::vector<std::pair<size_t, size_t>> Pila{{0, N - 1}};
		while (!Pila.empty())
		{
			const auto [I, J] = Pila.back();
			Pila.pop_back();
			if (J <= I + 1) continue;
			const PuntoDeEje& A = Eje.Puntos[I];
			const PuntoDeEje& B = Eje.Puntos[J];
			double Peor = -1.0;
			size_t K = I + 1;
			for (size_t M = I + 1; M < J; ++M)
			{
				const PuntoDeEje& P = Eje.Puntos[M];
				const double T = (P.S - A.S) / std::max(B.S - A.S, 1e-9);
				const double Plano = std::hypot(P.X - (A.X + (B.X - A.X) * T), P.Y - (A.Y + (B.Y - A.Y) * T));
				const double Alto = std::abs(P.Z - (A.Z + (B.Z - A.Z) * T));
				const double D = std::max(Plano, Alto);
				if (D > Peor)
				{
					Peor = D;
					K = M;
				}
			}
			if (Peor <= Tolerancia)
			{
				if (B.S - A.S <= VanoMaximo) continue;
				// The span is straight enough but too long, so it is halved by index until it is
				// short enough or has no points left inside.
				K = (I + J) / 2;
			}
			Guardado[K] = true;
			Pila.push_back({I, K});
			Pila.push_back({K, J});
		}
		EjeFerroviario R;
		for (size_t I = 0; I < N; ++I)
			if (Guardado[I]) R.Puntos.push_back(Eje.Puntos[I]);
		return R;
	}

	void recorrer_a_intervalos(double Desde, double Hasta, float IntervaloCm, const std::function<void(double)>& Funcion)
	{
		// A zero, negative or non-number interval would never get past the start.
		const double D = double(IntervaloCm) * 0.01;
		if (!(D > 0.0) || !std::isfinite(Desde) || !std::isfinite(Hasta)) return;
		// Whole multiples k x D, counted, not summed: a sum drifts, and a start or an end that is a
		// multiple would come out a hair to either side of it (1e-7 m counts as on it).
		const double Tolerancia = 1e-7;
		for (double K = std::ceil((Desde - Tolerancia) / D);; K += 1.0)
		{
			const double S = K * D;
			// The end is excluded: 10 to 30 m every 1000 cm calls at 10 and 20. The second test
			// stops the loop where doubles are too coarse to count by one.
			if (!(S < Hasta - Tolerancia) || K + 1.0 == K) break;
			Funcion(S);
		}
	}
}

namespace mulvo::escena
{
	double kilometro_mas_cercano(const ferrovia::EjeFerroviario& Eje, double X, double Y, double& Distancia)
	{
		if (!Eje.Usable())
		{
			Distancia = std::numeric_limits<double>::max();
			return 0.0;
		}
		return Eje.Proyectar(X, Y, &Distancia);
	}
}
