// The work grid of a plot: its cells, and the marking of what a machine has
// worked, by rectangles, by the passes done and by the sweep of the working bar.
#include "Campo/labores.h"
#include "Campo/pasadas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	RejillaDeLabor::RejillaDeLabor(double AnchoDeFinca, double LargoDeFinca, double CeldaMinima)
	{
		Ancho = std::max(AnchoDeFinca, 1.0);
		Largo = std::max(LargoDeFinca, 1.0);
		// The cell grows with the plot to keep about 250,000 cells at most (1 / 4e-6): 500 by 200
		// m gives 0.63 m, or 1 m if CeldaMinima is 1.
		Celda = std::max(std::sqrt(Ancho * Largo * 4e-6), CeldaMinima);
		// X runs along the length and Y across the width. The 1e-9 keeps rounding from adding a
		// cell to an exact division.
		Nx = std::max(std::int32_t(std::ceil(Largo / Celda - 1e-9)), 1);
		Ny = std::max(std::int32_t(std::ceil(Ancho / Celda - 1e-9)), 1);
		const std::size_t N = std::size_t(Nx) * std::size_t(Ny);
		Hecha.assign(N, 0);
		Dentro.assign(N, 1);
		Total = std::int32_t(N);
		Hechas = 0;
	}

	// Marks the cells whose centre falls within the rectangle. A centre exactly on a shared border
	// goes to the lower rectangle, so adjoining ones neither overlap nor leave a gap. Reversed
	// corners mark nothing.
	void RejillaDeLabor::MarcarRectangulo(double X0, double Y0, double X1, double Y1)
	{
		if (!(Celda > 0)) return;
		const auto indice = [&](double V, std::int32_t N) { return std::int32_t(std::clamp(std::floor(V / Celda + 0.5), 0.0, double(N))); };
		const std::int32_t I0 = indice(X0, Nx), I1 = indice(X1, Nx), J0 = indice(Y0, Ny), J1 = indice(Y1, Ny);
		for (std::int32_t J = J0; J < J1; ++J)
			for (std::int32_t I = I0; I < I1; ++I)
			{
				const std::size_t K = std::size_t(J) * std::size_t(Nx) + std::size_t(I);
				// Skipping cells already done keeps Hechas a true count when areas overlap.
				if (K >= Hecha.size() || K >= Dentro.size() || !Dentro[K] || Hecha[K]) continue;
				Hecha[K] = 1;
				++Hechas;
			}
	}

	// Marks the finished passes as one block, then the part done of the current one. LargoHecho is
	// a position along the plot, not a distance: at 30 of 100 m, a return pass marks 30 to 100.
	void RejillaDeLabor::MarcarHasta(double LargoDeFinca, double AnchoDeFinca, double Separacion, const PosturaEnPasadas& P)
	{
		MarcarRectangulo(0.0, 0.0, LargoDeFinca, P.AnchoHecho);
		if (!(AnchoDeFinca > P.AnchoHecho)) return;
		const double Y1 = std::min(P.AnchoHecho + Separacion, AnchoDeFinca);
		if (P.HaciaDelante) MarcarRectangulo(0.0, P.AnchoHecho, P.LargoHecho, Y1);
		else MarcarRectangulo(P.LargoHecho, P.AnchoHecho, LargoDeFinca, Y1);
	}

	namespace
	{
		struct Punto
		{
			double X, Y;
		};

		// The sign tells on which side of the line O-A the point B lies.
		double cruz(const Punto& O, const Punto& A, const Punto& B) { return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X); }

		// Inside the triangle or on its edge, whichever its winding.
		bool en_triangulo(const Punto& P, const Punto& A, const Punto& B, const Punto& C)
		{
			const double D1 = cruz(A, B, P), D2 = cruz(B, C, P), D3 = cruz(C, A, P);
			const bool Negativo = D1 < 0 || D2 < 0 || D3 < 0, Positivo = D1 > 0 || D2 > 0 || D3 > 0;
			return !(Negativo && Positivo);
		}

		// The bar's two ends: its width centred on the pose, square to the heading.
		std::pair<Punto, Punto> extremos(const PoseDeApero& P)
		{
			const double Dx = -std::sin(P.Rumbo) * 0.5 * P.Ancho, Dy = std::cos(P.Rumbo) * 0.5 * P.Ancho;
			return {Punto{P.X - Dx, P.Y - Dy}, Punto{P.X + Dx, P.Y + Dy}};
		}
	}

	// The ground between two bar poses is a quadrilateral, tested as two triangles sharing the
	// diagonal A0-B1. Returns only the cells newly marked.
	std::int32_t RejillaDeLabor::MarcarBarrido(const PoseDeApero& A, const PoseDeApero& B)
	{
		if (!(Celda > 0) || Nx < 1 || Ny < 1) return 0;
		const double Dx = B.X - A.X, Dy = B.Y - A.Y;
		// A jump of more than 5 m is a relocation rather than work and marks nothing; the negated
		// test also rejects NaN.
		if (!(Dx * Dx + Dy * Dy <= 25.0)) return 0;
		const auto [A0, A1] = extremos(A);
		const auto [B0, B1] = extremos(B);
		const Punto Esquinas[] = {A0, A1, B1, B0};
		double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
		for (const Punto& P : Esquinas) X0 = std::min(X0, P.X), Y0 = std::min(Y0, P.Y), X1 = std::max(X1, P.X), Y1 = std::max(Y1, P.Y);
		// Clamping to -1..N before the conversion keeps huge values within the integer's range,
		// and a sweep wholly off the plot yields an empty loop.
		const auto celda = [&](double V, std::int32_t N) { return std::int32_t(std::clamp(V, -1.0, double(N))); };
		const std::int32_t I0 = std::max(celda(std::floor(X0 / Celda - 0.5), Nx), 0), I1 = std::min(celda(std::ceil(X1 / Celda - 0.5), Nx), Nx - 1);
		const std::int32_t J0 = std::max(celda(std::floor(Y0 / Celda - 0.5), Ny), 0), J1 = std::min(celda(std::ceil(Y1 / Celda - 0.5), Ny), Ny - 1);
		std::int32_t Nuevas = 0;
		for (std::int32_t J = J0; J <= J1; ++J)
			for (std::int32_t I = I0; I <= I1; ++I)
			{
				const std::size_t K = std::size_t(J) * std::size_t(Nx) + std::size_t(I);
				if (K >= Hecha.size() || K >= Dentro.size() || !Dentro[K] || Hecha[K]) continue;
				const Punto C{(I + 0.5) * Celda, (J + 0.5) * Celda};
				if (!en_triangulo(C, A0, A1, B1) && !en_triangulo(C, A0, B1, B0)) continue;
				Hecha[K] = 1;
				++Nuevas;
			}
		Hechas += Nuevas;
		return Nuevas;
	}
}
