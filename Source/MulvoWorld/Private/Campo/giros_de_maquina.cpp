/*
 * Finds the forward-only paths between two poses made of straights and arcs of one radius, known
 * as Dubins paths. The poses are first reduced to a distance in radii and two headings relative to
 * the line joining them, from which up to six candidate words are solved. Each word is then walked
 * in small steps to yield points, checked against the goal and kept only if it arrives. The result
 * comes sorted by length and may be empty.
 */
#include "Campo/giros_de_maquina.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		constexpr double DosPi = 2.0 * std::numbers::pi;

		// Floor, unlike fmod, brings negative angles into one positive turn too: -π/2 becomes
		// 3π/2.
		double vuelta(double A) { return A - DosPi * std::floor(A / DosPi); }

		// A word: three segments, 'L' (turning left), 'R' or 'S', with their lengths in radii.
		struct Palabra
		{
			std::array<char, 3> Tramos{};
			std::array<double, 3> Largos{};
			bool Valida = false;
		};

		std::array<Palabra, 6> palabras(double D, double Al, double Be)
		{
			const double Sa = std::sin(Al), Sb = std::sin(Be), Ca = std::cos(Al), Cb = std::cos(Be), Cab = std::cos(Al - Be);
			std::array<Palabra, 6> P;
			// P2 is the squared length of the straight; when it is negative the word does not
			// exist and its slot stays invalid.
			if (const double P2 = 2.0 + D * D - 2.0 * Cab + 2.0 * D * (Sa - Sb); P2 >= 0)
			{
				const double T = std::atan2(Cb - Ca, D + Sa - Sb);
				P[0] = {{'L', 'S', 'L'}, {vuelta(-Al + T), std::sqrt(P2), vuelta(Be - T)}, true};
			}
			if (const double P2 = 2.0 + D * D - 2.0 * Cab + 2.0 * D * (Sb - Sa); P2 >= 0)
			{
				const double T = std::atan2(Ca - Cb, D - Sa + Sb);
				P[1] = {{'R', 'S', 'R'}, {vuelta(Al - T), std::sqrt(P2), vuelta(-Be + T)}, true};
			}
			if (const double P2 = -2.0 + D * D + 2.0 * Cab + 2.0 * D * (Sa + Sb); P2 >= 0)
			{
				const double Pl = std::sqrt(P2);
				const double T = std::atan2(-Ca - Cb, D + Sa + Sb) - std::atan2(-2.0, Pl);
				P[2] = {{'L', 'S', 'R'}, {vuelta(-Al + T), Pl, vuelta(-Be + T)}, true};
			}
			if (const double P2 = D * D - 2.0 + 2.0 * Cab - 2.0 * D * (Sa + Sb); P2 >= 0)
			{
				const double Pl = std::sqrt(P2);
				const double T = std::atan2(Ca + Cb, D - Sa - Sb) - std::atan2(2.0, Pl);
				P[3] = {{'R', 'S', 'L'}, {vuelta(Al - T), Pl, vuelta(Be - T)}, true};
			}
			// Three arcs work only if the outer turning circles have centres at most four radii
			// apart, which is what the cosine's range tests.
			if (const double C = (6.0 - D * D + 2.0 * Cab + 2.0 * D * (Sa - Sb)) / 8.0; std::fabs(C) <= 1.0)
			{
				// Takes the long way round for the middle arc: C = 0 gives 3π/2.
				const double Pl = vuelta(DosPi - std::acos(C));
				const double T = vuelta(Al - std::atan2(Ca - Cb, D - Sa + Sb) + Pl / 2.0);
				P[4] = {{'R', 'L', 'R'}, {T, Pl, vuelta(Al - Be - T + Pl)}, true};
			}
			if (const double C = (6.0 - D * D + 2.0 * Cab + 2.0 * D * (Sb - Sa)) / 8.0; std::fabs(C) <= 1.0)
			{
				const double Pl = vuelta(DosPi - std::acos(C));
				const double T = vuelta(-Al - std::atan2(Ca - Cb, D + Sa - Sb) + Pl / 2.0);
				P[5] = {{'L', 'R', 'L'}, {T, Pl, vuelta(Be - Al - T + Pl)}, true};
			}
			return P;
		}

		// Moves the pose Ds metres along a segment of kind K.
		void avanzar(PoseDeGiro& P, char K, double Ds, double Radio)
		{
			if (K == 'S')
			{
				P.X += Ds * std::cos(P.Rumbo);
				P.Y += Ds * std::sin(P.Rumbo);
				return;
			}
			const double G = (K == 'L' ? 1.0 : -1.0) * Ds / Radio;
			const double S = K == 'L' ? 1.0 : -1.0;
			// Exact arc formulas, so the step size adds no drift. Both lines need the old heading,
			// which is why Rumbo changes last.
			P.X += S * Radio * (std::sin(P.Rumbo + G) - std::sin(P.Rumbo));
			P.Y += S * Radio * (std::cos(P.Rumbo) - std::cos(P.Rumbo + G));
			P.Rumbo += G;
		}
	}

	std::vector<CaminoDeGiro> caminos_de_giro(const PoseDeGiro& A, const PoseDeGiro& B, double Radio, double S)
	{
		std::vector<CaminoDeGiro> Caminos;
		// Both values are divisors below; the negated tests turn away NaN as well as zero.
		if (!(Radio > 0) || !(S > 0)) return Caminos;
		const double Dx = B.X - A.X, Dy = B.Y - A.Y;
		const double Fi = std::atan2(Dy, Dx);
		const double D = std::hypot(Dx, Dy) / Radio;
		for (const Palabra& W : palabras(D, vuelta(A.Rumbo - Fi), vuelta(B.Rumbo - Fi)))
		{
			if (!W.Valida) continue;
			CaminoDeGiro C;
			C.Largo = (W.Largos[0] + W.Largos[1] + W.Largos[2]) * Radio;
			// Rounding up keeps the spacing within S: a length of 10 with S = 3 makes 4 steps of
			// 2.5.
			const std::int64_t N = std::max<std::int64_t>(1, std::int64_t(std::ceil(C.Largo / S)));
			const double Paso = C.Largo / double(N);
			PoseDeGiro P = A;
			std::size_t Tramo = 0;
			double Resta = W.Largos[0] * Radio; // of the segment under way
			for (std::int64_t I = 0; I < N; ++I)
			{
				double Falta = Paso;
				// One step may span several segments, so it is spent piece by piece. The 1e-12
				// margins keep rounding residue from counting as path left to walk.
				while (Falta > 1e-12 && Tramo < 3)
				{
					const double Ds = std::min(Falta, Resta);
					avanzar(P, W.Tramos[Tramo], Ds, Radio);
					Falta -= Ds;
					Resta -= Ds;
					if (Resta <= 1e-12 && ++Tramo < 3) Resta = W.Largos[Tramo] * Radio;
				}
				// Points begin one step after A; the start itself is not listed.
				C.Puntos.push_back({P.X, P.Y});
			}
			// A word whose formulas do not land on B (a degenerate case) is no path.
			if (std::hypot(P.X - B.X, P.Y - B.Y) > 1e-6 * std::max(1.0, Radio) + 1e-6) continue;
			// The remainder compares headings across whole turns, as Rumbo is not wrapped while
			// walking.
			if (std::fabs(std::remainder(P.Rumbo - B.Rumbo, DosPi)) > 1e-6) continue;
			// Ends exactly on B, dropping the rounding error just tolerated.
			C.Puntos.back() = {B.X, B.Y};
			Caminos.push_back(std::move(C));
		}
		std::sort(Caminos.begin(), Caminos.end(), [](const CaminoDeGiro& X, const CaminoDeGiro& Y) { return X.Largo < Y.Largo; });
		return Caminos;
	}
}
