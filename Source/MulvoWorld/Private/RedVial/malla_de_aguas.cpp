#include "RedVial/malla_de_aguas.h"

#include "RedVial/aguas_de_celda.h"

#include <cmath>
#include <optional>

namespace mulvo::escena
{
	using geo::MallaGeo;

	namespace
	{
		constexpr geo::ColorLineal Mar{0.02f, 0.09f, 0.15f, 1.f};
		constexpr geo::ColorLineal Rio{0.04f, 0.10f, 0.09f, 1.f};
		constexpr geo::ColorLineal Laguna{0.03f, 0.10f, 0.12f, 1.f};
		constexpr double Pi = 3.14159265358979323846;
		constexpr geo::Vector3f Arriba{0, 0, 1};

		// One water vertex at local mm (X, Y) and height Z (mm).
		uint32_t vertice(MallaGeo& M, double X, double Y, double Z, const geo::ColorLineal& Color)
		{
			return M.Vertice({float(X * 0.1), float(Y * 0.1), float(Z * 0.1)}, {float(X * 0.00025), float(Y * 0.00025)}, Color);
		}

		// A disc of Lados triangles fanned from its centre, its ring at the angles m x 2 pi / Lados.
		void disco(MallaGeo& M, double X, double Y, double Z, double Radio, int Lados, const geo::ColorLineal& Color)
		{
			const uint32_t C = vertice(M, X, Y, Z, Color);
			for (int K = 0; K < Lados; ++K)
			{
				const double A = K * 2.0 * Pi / Lados;
				vertice(M, X + Radio * std::cos(A), Y + Radio * std::sin(A), Z, Color);
			}
			for (int K = 1; K < Lados; ++K) M.Triangulo(C, C + uint32_t(K), C + uint32_t(K) + 1, Arriba);
			M.Triangulo(C, C + uint32_t(Lados), C + 1, Arriba);
		}

		// Horizontal unit direction from point I to point J, none when they stand one above the other.
		std::optional<Punto3> rumbo(const std::vector<Punto3>& P, size_t I, size_t J)
		{
			const double Dx = P[J].X - P[I].X, Dy = P[J].Y - P[I].Y;
			const double F = std::hypot(Dx, Dy);
			if (!(F > 1e-9)) return std::nullopt;
			return Punto3{Dx / F, Dy / F, 0};
		}

		// The centred direction at point I; where it has no horizontal length (coinciding
		// neighbours, a river doubling back) that of the nearest segment that has one, the
		// incoming one first.
		std::optional<Punto3> direccion_del_rio(const std::vector<Punto3>& P, size_t I)
		{
			const size_t N = P.size();
			if (auto D = rumbo(P, I > 0 ? I - 1 : 0, std::min(I + 1, N - 1))) return D;
			for (size_t K = 0; K < N; ++K)
			{
				if (I >= K + 1)
					if (auto D = rumbo(P, I - K - 1, I - K)) return D;
				if (I + K + 1 < N)
					if (auto D = rumbo(P, I + K, I + K + 1)) return D;
			}
			return std::nullopt;
		}

		void rio(MallaGeo& M, const TramoDeRio& R, double A, double B, double C)
		{
			const std::vector<Punto3>& P = R.Puntos;
			if (P.empty()) return;
			const double W = R.MedioAncho + 1500.0;
			const size_t N = P.size();
			// A river whose points all coincide has no course to follow: only its source disc.
			bool bConCurso = N >= 2;
			std::vector<Punto3> Laterales;
			if (bConCurso)
			{
				Laterales.reserve(N);
				for (size_t I = 0; I < N && bConCurso; ++I)
				{
					const std::optional<Punto3> D = direccion_del_rio(P, I);
					if (D) Laterales.push_back({-D->Y, D->X, 0});
					else bConCurso = false;
				}
			}
			if (bConCurso)
			{
				const uint32_t V0 = M.NumVertices();
				for (size_t I = 0; I < N; ++I)
				{
					const double X = P[I].X - A, Y = P[I].Y - B, Z = P[I].Z - C;
					vertice(M, X + W * Laterales[I].X, Y + W * Laterales[I].Y, Z, Rio);
					vertice(M, X - W * Laterales[I].X, Y - W * Laterales[I].Y, Z, Rio);
				}
				for (uint32_t K = 0; K + 1 < N; ++K)
				{
					const uint32_t L0 = V0 + 2 * K, R0 = L0 + 1, L1 = L0 + 2, R1 = L0 + 3;
					M.Triangulo(L0, R0, L1, Arriba);
					M.Triangulo(L1, R0, R1, Arriba);
				}
			}
			disco(M, P[0].X - A, P[0].Y - B, P[0].Z - C, W, 16, Rio);
		}
	}

	MallaGeo malla_de_aguas(const AguasDeCelda& Aguas, double A, double B, double C, double D, double E, double F)
	{
		MallaGeo M;
		if (Aguas.JuntoAlMar)
		{
			const uint32_t V0 = M.NumVertices();
			for (int I = 0; I <= 8; ++I)
				for (int J = 0; J <= 8; ++J) vertice(M, D + I * F * 0.125, E + J * F * 0.125, -C, Mar);
			for (uint32_t I = 0; I < 8; ++I)
				for (uint32_t J = 0; J < 8; ++J)
				{
					const uint32_t K = V0 + 9 * I + J;
					M.Triangulo(K, K + 9, K + 1, Arriba);
					M.Triangulo(K + 1, K + 9, K + 10, Arriba);
				}
		}
		for (const TramoDeRio& R : Aguas.Rios) rio(M, R, A, B, C);
		for (const Lago& L : Aguas.Lagos) disco(M, L.X - A, L.Y - B, L.Nivel - C, L.Radio + 2000.0, 48, Laguna);
		return M;
	}
}
