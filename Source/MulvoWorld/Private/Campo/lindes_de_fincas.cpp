#include "Campo/lindes_de_fincas.h"

#include "Campo/parcelas.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Halves away from zero.
		std::int64_t mas_cercano(double V) { return std::llround(V); }

		// The same for both sides of the boundary: the pair is ordered first.
		ClaseDeCerca clase_de_cerca(const Parcela& A, const Parcela& B, std::int32_t Ano)
		{
			const std::uint64_t Lo = std::min(A.Id, B.Id), Hi = std::max(A.Id, B.Id);
			const std::uint64_t H = splitmix64((Lo * 40503u) ^ Hi ^ 0xCE7CA);
			if (A.Uso == UsoPastos || B.Uso == UsoPastos)
			{
				if (H % 3 == 0) return CercaPiedra;
				return Ano < 1985 || (H & 0x300) != 0 ? CercaAlambre : CercaMalla;
			}
			return (H >> 16) % 10 == 0 ? CercaPiedra : CercaMojones;
		}

		// Cuts the edge into pieces of about 2 m or more, asks at each middle, and keeps runs of accepted pieces.
		void cortar(std::vector<LindeDeFinca>& Salida, double X0, double Y0, double X1, double Y1, ClaseDeCerca Clase, const PuedeCercarse& Puede)
		{
			const double L = std::max(X1 - X0, Y1 - Y0);
			const std::int64_t Piezas = std::max<std::int64_t>(1, std::int64_t(L * 0.0005));
			const auto Punto = [&](double F, double& X, double& Y) {
				X = X0 + (X1 - X0) * F;
				Y = Y0 + (Y1 - Y0) * F;
			};
			const auto Emitir = [&](std::int64_t A, std::int64_t B) {
				LindeDeFinca Linde;
				Punto(double(A) / double(Piezas), Linde.X0, Linde.Y0);
				Punto(double(B) / double(Piezas), Linde.X1, Linde.Y1);
				Linde.Clase = Clase;
				Salida.push_back(Linde);
			};
			std::int64_t Desde = -1;
			for (std::int64_t J = 0; J < Piezas; ++J)
			{
				double X = 0, Y = 0;
				Punto((double(J) + 0.5) / double(Piezas), X, Y);
				const bool Vale = !Puede || Puede(X, Y);
				if (Vale && Desde < 0) Desde = J;
				if (!Vale && Desde >= 0)
				{
					Emitir(Desde, J);
					Desde = -1;
				}
			}
			if (Desde >= 0) Emitir(Desde, Piezas);
		}
	}

	std::vector<LindeDeFinca> lindes_de_fincas(std::uint64_t Semilla, std::int64_t Radio, std::int32_t Ano, const PuedeCercarse& Puede)
	{
		std::vector<LindeDeFinca> Salida;
		if (Radio < 0) return Salida;
		const double R = double(Radio);
		for (std::int64_t N = div_piso(-Radio, 110000) - 1; N <= div_piso(Radio, 110000) + 1; ++N)
		{
			const std::int64_t W = linde_de_columna(Semilla, N), E = linde_de_columna(Semilla, N + 1);
			const double Cx = (double(W) + double(E)) / 2.0;
			for (std::int64_t M = div_piso(-Radio, 75000) - 1; M <= div_piso(Radio, 75000) + 1; ++M)
			{
				const std::int64_t S = linde_de_fila(Semilla, N, M), Nn = linde_de_fila(Semilla, N, M + 1);
				const double Cy = (double(S) + double(Nn)) / 2.0;
				if (std::hypot(Cx, Cy) > R) continue;
				const Parcela A = referencia_rustica(mas_cercano(Cx), mas_cercano(Cy), Semilla);

				// South edge: the parcel just below it.
				const Parcela P = referencia_rustica(mas_cercano(Cx), S - 1, Semilla);
				if (A.Id != P.Id && A.Urbana == 0 && P.Urbana == 0)
					cortar(Salida, double(W), double(S), double(E), double(S), clase_de_cerca(A, P, Ano), Puede);

				// West edge: the column to the west has rows of its own, so the edge may touch several parcels.
				// Its row boundaries grow with k (rows are 75 m apart, moved by less than 25 m), so the cuts come sorted.
				std::int64_t Cortes[8];
				std::size_t Num = 0;
				Cortes[Num++] = S;
				for (std::int64_t K = M - 2; K <= M + 3; ++K)
				{
					const std::int64_t B = linde_de_fila(Semilla, N - 1, K);
					if (B > S && B < Nn) Cortes[Num++] = B;
				}
				Cortes[Num++] = Nn;
				for (std::size_t I = 0; I + 1 < Num; ++I)
				{
					const std::int64_t Ya = Cortes[I], Yb = Cortes[I + 1];
					const Parcela Q = referencia_rustica(W - 1, mas_cercano((double(Ya) + double(Yb)) / 2.0), Semilla);
					if (A.Id != Q.Id && A.Urbana == 0 && Q.Urbana == 0)
						cortar(Salida, double(W), double(Ya), double(W), double(Yb), clase_de_cerca(A, Q, Ano), Puede);
				}
			}
		}
		return Salida;
	}
}
