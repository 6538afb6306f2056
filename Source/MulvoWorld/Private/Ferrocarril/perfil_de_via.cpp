/*
 * Gives a railway axis its heights and cant. carreteras_del_eje gathers the roads that cross the
 * axis, cruces_de_rasante turns those crossings into height conditions, and perfilar_eje adds
 * conditions for terminals, stops and a parent line before calling AjustarRasante. That method
 * samples the ground, smooths it, pins the conditions, limits the gradient and writes the result
 * back to the axis points. A branch then copies its parent's heights and cant over the shared
 * length, so the parent must be profiled first.
 */
#include "Ferrocarril/perfil_de_via.h"

#include "Ferrocarril/trazado_en_planta.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		// NaN marks a condition whose height is to be taken from the ground; AjustarRasante tests
		// for it with isnan.
		constexpr double Suelo_ = std::numeric_limits<double>::quiet_NaN();

		double semilongitud_de_terminal(uint8_t Clase) { return Clase == 1 ? 220.0 : Clase == 2 ? 80.0 : 150.0; }

		// The chainages where the segment A-B crosses the axis, each with the fraction along A-B.
		std::vector<std::pair<double, double>> cruces_con_el_eje(const EjeFerroviario& Eje, double Ax, double Ay, double Bx, double By)
		{
			std::vector<std::pair<double, double>> R;
			const double Ux = Bx - Ax, Uy = By - Ay;
			if (std::hypot(Ux, Uy) < 1.0) return R;
			for (size_t I = 1; I < Eje.Puntos.size(); ++I)
			{
				const PuntoDeEje& P = Eje.Puntos[I - 1];
				const PuntoDeEje& Q = Eje.Puntos[I];
				const double Wx = Q.X - P.X, Wy = Q.Y - P.Y;
				const double Det = Wx * Uy - Wy * Ux;
				// Nearly parallel segments have no usable intersection, and dividing by this
				// determinant would blow up.
				if (std::abs(Det) < 1e-9) continue;
				const double Dx = Ax - P.X, Dy = Ay - P.Y;
				const double T = (Dx * Uy - Dy * Ux) / Det; // along the track segment
				const double U = (Dx * Wy - Dy * Wx) / Det; // along the road
				// Both ends are included, so a crossing exactly on a point shared by two track
				// segments can be returned twice.
				if (T < 0.0 || T > 1.0 || U < 0.0 || U > 1.0) continue;
				R.emplace_back(P.S + (Q.S - P.S) * T, U);
			}
			return R;
		}

		// Forward, then backward, limits of the gradient; fixed samples keep their heights.
		void limitar_rampa(std::vector<double>& F, std::vector<double>& B, const std::vector<bool>& Fijo, double Q)
		{
			const size_t I = F.size();
			for (size_t K = 1; K < I; ++K)
				if (!Fijo[K]) F[K] = std::clamp(F[K], F[K - 1] - Q, F[K - 1] + Q);
			for (size_t K = I - 1; K >= 1; --K)
				if (!Fijo[K - 1]) B[K - 1] = std::clamp(B[K - 1], B[K] - Q, B[K] + Q);
		}
	}

	void EjeFerroviario::AjustarRasante(const ParametrosDeTrazado& P, const AlturaDelSuelo& Suelo, const std::vector<CondicionDeRasante>& Condiciones)
	{
		if (!Usable()) return;
		const double L = Longitud();
		if (!(L > 0.0)) return;
		// Rounding up keeps the step at 10 or less. A length of 1234 gives 124 intervals, 125
		// samples and a step of about 9.95; very short axes get just their two ends.
		const double K = std::ceil(L * 0.1);
		const size_t I = K >= 2 ? size_t(K) + 1 : 2;
		const double M = K >= 2 ? L / K : L;

		std::vector<double> G(I);
		for (size_t J = 0; J < I; ++J)
		{
			const PuntoDeEje Q = PuntoEn(J * M);
			G[J] = Suelo(Q.X, Q.Y);
		}
		// Moving average by prefix sums, shorter windows at the ends.
		const long W = std::max(1L, long(P.LongitudDeSuavizado / M * 0.5));
		std::vector<double> Suma(I + 1, 0.0);
		for (size_t J = 0; J < I; ++J) Suma[J + 1] = Suma[J] + G[J];
		std::vector<double> Base(I);
		for (long J = 0; J < long(I); ++J)
		{
			const long A = std::max(0L, J - W), B = std::min(long(I) - 1, J + W);
			// Suma[J] holds the sum of the samples before J, so this difference covers A to B
			// inclusive.
			Base[size_t(J)] = (Suma[size_t(B) + 1] - Suma[size_t(A)]) / double(B - A + 1);
		}
		std::vector<bool> Fijo(I, false);
		for (const CondicionDeRasante& C : Condiciones)
		{
			// The condition snaps to the nearest sample and pins whole samples on both sides.
			// Where conditions overlap, the later one in the list wins.
			const long Kc = std::clamp(long(std::lround(C.S / M)), 0L, long(I) - 1);
			const double Z = std::isnan(C.Cota) ? G[size_t(Kc)] : C.Cota;
			const long R = long(std::ceil(C.Semilongitud / M));
			for (long J = std::max(0L, Kc - R); J <= std::min(long(I) - 1, Kc + R); ++J)
			{
				Base[size_t(J)] = Z;
				Fijo[size_t(J)] = true;
			}
		}
		// Heights are in units a thousand times finer than chainage, hence the factor.
		const double Q = M * P.RampaMaxima * 1000.0;
		std::vector<double> F = Base, B = Base;
		limitar_rampa(F, B, Fijo, Q);
		std::vector<double> Perfil = Base;
		for (size_t J = 0; J < I; ++J)
			if (!Fijo[J]) Perfil[J] = (F[J] + B[J]) / 2.0;
		for (int Pasada = 0; Pasada < 2; ++Pasada)
		{
			// Averages read Perfil and write Nuevo, so a pass never mixes in its own results. The
			// three samples at each end lack a full window of seven and stay as they are.
			std::vector<double> Nuevo = Perfil;
			for (size_t J = 3; J + 4 <= I; ++J)
			{
				if (Fijo[J]) continue;
				double S = 0.0;
				for (size_t T = J - 3; T <= J + 3; ++T) S += Perfil[T];
				Nuevo[J] = S / 7.0;
			}
			Perfil = std::move(Nuevo);
		}
		// Averaging next to pinned samples can steepen the profile again, so the limit is applied
		// once more.
		limitar_rampa(Perfil, Perfil, Fijo, Q);

		for (PuntoDeEje& Pt : Puntos)
		{
			const double T = Pt.S / M;
			// Stops at the last but one sample so that Kp + 1 exists; the end of the axis then
			// gets fraction 1.
			const size_t Kp = size_t(std::clamp(std::floor(T), 0.0, double(I - 2)));
			const double Fr = std::clamp(T - double(Kp), 0.0, 1.0);
			Pt.Z = Perfil[Kp] + (Perfil[Kp + 1] - Perfil[Kp]) * Fr;
		}

		// Cant: the equilibrium cant of the speed the sharpest point of the curve allows, less the deficiency.
		const double E = (P.Ancho + 72) / 127.0;
		const size_t N = Puntos.size();
		size_t Inicio = 0;
		while (Inicio < N)
		{
			const double C0 = Puntos[Inicio].Curvatura;
			if (std::abs(C0) < 1e-9)
			{
				Puntos[Inicio++].Peralte = 0.0;
				continue;
			}
			size_t Fin = Inicio;
			double Kmax = 0.0;
			// A curve is a run of points bending the same way. A change of sign ends it, so
			// reverse curves get separate cants.
			while (Fin < N && Puntos[Fin].Curvatura * C0 > 0.0 && std::abs(Puntos[Fin].Curvatura) >= 1e-9)
				Kmax = std::max(Kmax, std::abs(Puntos[Fin++].Curvatura));
			const double R = 1.0 / Kmax;
			double H = 0.0;
			if (std::isfinite(R))
			{
				const double V = std::min(std::sqrt((P.PeralteMaximo + P.InsuficienciaMaxima) * R / E), P.VelocidadDeProyecto);
				// An equilibrium cant of 137 with a deficiency of 70 leaves 67, which the next
				// line rounds to 65.
				H = std::clamp(E * V * V / R - P.InsuficienciaMaxima, 0.0, P.PeralteMaximo);
				H = 5.0 * std::round(H / 5.0);
			}
			// Cant grows with curvature, so it reaches H at the sharpest point and tapers along
			// transitions.
			for (size_t J = Inicio; J < Fin; ++J) Puntos[J].Peralte = std::isfinite(R) ? H * std::abs(Puntos[J].Curvatura) * R : 0.0;
			Inicio = Fin;
		}
	}

	std::vector<EjeVia> carreteras_del_eje(const EjeFerroviario& Eje, CacheDeCarreteras& Cache)
	{
		std::vector<TramoDeCarretera> Tramos;
		std::set<std::tuple<int64_t, int64_t, int64_t, int64_t>> Vistos;
		const double L = Eje.Longitud();
		for (double F = 0.0;; F += 4000.0)
		{
			// The last sample is clamped to the end of the axis. A length of 9000 is looked up at
			// 0, 4000, 8000 and 9000.
			const PuntoDeEje P = Eje.PuntoEn(std::min(F, L));
			const int64_t I = int64_t(std::floor(P.X / 1e6)), J = int64_t(std::floor(P.Y / 1e6));
			// Neighbouring lookups can return the same link, so its two ends serve as the key that
			// admits it once.
			for (const TramoDeCarretera& T : carreteras_cercanas(Cache, I, J))
				if (Vistos.insert({T.X0, T.Y0, T.X1, T.Y1}).second) Tramos.push_back(T);
			if (F >= L) break;
		}
		// Only the links that cross the axis matter, and of them only the ends, heights and kind: the full
		// road axes would also search every link for its bridges. A link's axis runs between the centres
		// of its two settlements' km squares, at the heights of the two nodes.
		std::vector<EjeVia> R;
		for (const TramoDeCarretera& T : Tramos)
		{
			if (T.Clase >= 5) continue;
			EjeVia E;
			E.X0 = T.X0 * 1000000 + 500000;
			E.Y0 = T.Y0 * 1000000 + 500000;
			E.X1 = T.X1 * 1000000 + 500000;
			E.Y1 = T.Y1 * 1000000 + 500000;
			if (cruces_con_el_eje(Eje, double(E.X0), double(E.Y0), double(E.X1), double(E.Y1)).empty()) continue;
			E.Z0 = altura_de_nodo(T.X0, T.Y0) * 1000;
			E.Z1 = altura_de_nodo(T.X1, T.Y1) * 1000;
			E.Clase = T.Clase;
			E.GranCiudad = T.NacionalDeGranCiudad();
			E.Clave = T.Clave();
			R.push_back(E);
		}
		return R;
	}

	std::vector<CondicionDeRasante> cruces_de_rasante(const EjeFerroviario& Eje, const std::vector<EjeVia>& Carreteras, double C)
	{
		std::vector<CondicionDeRasante> R;
		const double L = Eje.Longitud();
		for (const EjeVia& V : Carreteras)
		{
			const double Ax = double(V.X0), Ay = double(V.Y0), Bx = double(V.X1), By = double(V.Y1);
			for (const auto& [S, U] : cruces_con_el_eje(Eje, Ax, Ay, Bx, By))
			{
				// Crossings within 200 of a terminal's level stretch are dropped, so they cannot
				// overwrite its height.
				if (S < C + 200.0 || S > L - C - 200.0) continue;
				const bool AlSuelo = V.Clase == 0 || V.GranCiudad;
				// Other roads are met at their own height: from 100000 to 140000, a crossing a
				// quarter of the way along is at 110000.
				R.push_back({S, AlSuelo ? Suelo_ : double(V.Z0) + double(V.Z1 - V.Z0) * U, 30.0});
			}
		}
		return R;
	}

	void perfilar_eje(EjeFerroviario& Eje, uint8_t Clase, bool Existente, const std::vector<double>& Paradas, const EjeFerroviario* Padre,
		double Compartido, const std::vector<EjeVia>& Carreteras, const AlturaDelSuelo& Suelo)
	{
		if (!Eje.Usable()) return;
		const ParametrosDeTrazado P = parametros_de_trazado(Clase, Existente);
		const double L = Eje.Longitud();
		const double C = semilongitud_de_terminal(Clase);
		std::vector<CondicionDeRasante> Condiciones{{0.0, Suelo_, C}, {L, Suelo_, C}};
		for (double F : Paradas) Condiciones.push_back({L * F, Suelo_, 100.0});
		for (const CondicionDeRasante& X : cruces_de_rasante(Eje, Carreteras, C)) Condiciones.push_back(X);
		const bool ConPadre = Padre && Padre->Usable() && Compartido > 0.0;
		// Added last so that it overrides the other conditions, and the branch leaves the shared
		// stretch at its parent's height.
		if (ConPadre) Condiciones.push_back({Compartido, Padre->PuntoEn(Compartido).Z, 20.0});
		Eje.AjustarRasante(P, Suelo, Condiciones);
		if (!ConPadre) return;
		for (PuntoDeEje& Pt : Eje.Puntos)
		{
			if (Pt.S > Compartido) continue;
			const PuntoDeEje Q = Padre->PuntoEn(Pt.S);
			Pt.Z = Q.Z;
			Pt.Peralte = Q.Peralte;
		}
	}
}
