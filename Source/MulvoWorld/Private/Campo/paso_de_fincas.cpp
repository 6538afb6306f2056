/*
 * Gathers the working plots around a point and settles the yes-or-no tests made on plots, roads
 * and field cells. fincas_alrededor samples a square of ground, keeps one copy of each plot and
 * sorts by distance; conservar_fincas_en_vivo then puts back live plots that the sweep left out,
 * under the same parcela_a_tomar test. The remaining functions share no state and work from their
 * arguments alone.
 */
#include "Campo/paso_de_fincas.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace mulvo::escena
{
	bool es_parcela_de_labor(const Parcela& P) { return !P.Urbana && P.Uso == UsoLaborDeSecano; }

	bool parcela_a_tomar(const Parcela& P, std::int64_t X, std::int64_t Y)
	{
		return es_parcela_de_labor(P) && distancia_a_parcela(P, X, Y) < RadioDeLasFincas;
	}

	bool finca_cercana(const Parcela& P, std::int64_t X, std::int64_t Y) { return distancia_a_parcela(P, X, Y) < RadioDeFincaCercana; }

	std::vector<Parcela> fincas_alrededor(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, const std::function<bool(const Parcela&)>& Rechazar)
	{
		std::vector<Parcela> Tomadas;
		std::unordered_set<std::uint64_t> Vistas;
		const std::int64_t Lado = std::int64_t(RadioDeLasFincas);
		// Plots are found by sampling, so one that no sample point falls on is not found: a larger
		// PasoDelBarrido is faster but can skip narrow plots.
		for (std::int64_t Dx = -Lado; Dx <= Lado; Dx += PasoDelBarrido)
			for (std::int64_t Dy = -Lado; Dy <= Lado; Dy += PasoDelBarrido)
			{
				Parcela P = parcela_en(X + Dx, Y + Dy, Semilla, false);
				if (Vistas.count(P.Id) || !parcela_a_tomar(P, X, Y)) continue;
				// The id is recorded before Rechazar is asked, so the callback runs at most once
				// per plot even when many samples land on it.
				Vistas.insert(P.Id);
				if (Rechazar && Rechazar(P)) continue;
				Tomadas.push_back(std::move(P));
			}
		// Plots at equal distance stay in sweep order, which keeps the result repeatable.
		std::stable_sort(Tomadas.begin(), Tomadas.end(),
		                 [&](const Parcela& A, const Parcela& B) { return distancia_a_parcela(A, X, Y) < distancia_a_parcela(B, X, Y); });
		return Tomadas;
	}

	void conservar_fincas_en_vivo(std::vector<Parcela>& Cercanas, const std::vector<Parcela>& EnVivo, std::int64_t X, std::int64_t Y)
	{
		bool Anadida = false;
		for (const Parcela& P : EnVivo)
		{
			if (!parcela_a_tomar(P, X, Y)) continue;
			// Cercanas grows inside this loop, so a plot listed twice in EnVivo is still added
			// once.
			if (std::any_of(Cercanas.begin(), Cercanas.end(), [&](const Parcela& Q) { return Q.Id == P.Id; })) continue;
			Cercanas.push_back(P);
			Anadida = true;
		}
		if (Anadida)
			std::stable_sort(Cercanas.begin(), Cercanas.end(),
			                 [&](const Parcela& A, const Parcela& B) { return distancia_a_parcela(A, X, Y) < distancia_a_parcela(B, X, Y); });
	}

	void medir_rejilla(RejillaDeFinca& R, const std::function<float(std::int32_t, std::int32_t)>& Altura,
	                   const std::function<bool(std::int32_t, std::int32_t)>& Libre)
	{
		R.Alturas.assign(std::size_t(R.Nx) * std::size_t(R.Ny), 0.f);
		// Heights belong to corners and Dentro to the cells between them: a 4 by 3 grid has 12
		// heights and 6 cells. Nx and Ny must be at least 1.
		R.Dentro.assign(std::size_t(R.Nx - 1) * std::size_t(R.Ny - 1), 0);
		for (std::int32_t I = 0; I < R.Ny; ++I)
			for (std::int32_t J = 0; J < R.Nx; ++J) R.Alturas[std::size_t(J + I * R.Nx)] = Altura(I, J);
		for (std::int32_t I = 0; I + 1 < R.Ny; ++I)
			for (std::int32_t J = 0; J + 1 < R.Nx; ++J)
			{
				const std::size_t A = std::size_t(J + I * R.Nx), N = std::size_t(R.Nx);
				const float H = 0.25f * (R.Alturas[A] + R.Alturas[A + 1] + R.Alturas[A + N] + R.Alturas[A + N + 1]);
				R.Dentro[std::size_t(J + I * (R.Nx - 1))] = Libre(I, J) && altura_de_campo(H) ? 1 : 0;
			}
	}

	bool en_la_holgura(const ViaJuntoAFinca& V, double X, double Y)
	{
		const double Dx = V.X1 - V.X0, Dy = V.Y1 - V.Y0;
		const double L2 = Dx * Dx + Dy * Dy;
		double Px = V.X0, Py = V.Y0;
		if (L2 > 0)
		{
			// Clamping T measures to the nearer end when the point lies beyond the segment; a road
			// of zero length keeps its start point, which avoids dividing by zero.
			const double T = std::clamp(((X - V.X0) * Dx + (Y - V.Y0) * Dy) / L2, 0.0, 1.0);
			Px = V.X0 + T * Dx;
			Py = V.Y0 + T * Dy;
		}
		const double H = V.SemiAncho + HolguraDeLasVias;
		return H * H > (X - Px) * (X - Px) + (Y - Py) * (Y - Py);
	}

	bool en_rectangulo_crecido(std::int64_t X0, std::int64_t Y0, std::int64_t X1, std::int64_t Y1, double M, double X, double Y)
	{
		return double(X0) - M < X && X < double(X1) + M && double(Y0) - M < Y && Y < double(Y1) + M;
	}

	// Low edges count and high edges do not, so a point on the border of two adjoining plots
	// belongs to one.
	bool sobre_la_parcela(const Parcela& P, double X, double Y) { return double(P.X0) <= X && X < double(P.X1) && double(P.Y0) <= Y && Y < double(P.Y1); }

	bool aspecto_de_cultivo(AspectoDeFinca A)
	{
		return A == AspectoPajaEnHileras || A == AspectoPacas || A == AspectoCultivo || A == AspectoArboleda || A == AspectoPrado;
	}
}
