#pragma once
// The credit of the own vehicle and its way home: the finance company's monthly
// instalments (the third missed one in a row seizes the vehicle), and the point at a
// fraction of a path, which the delivery van and car follow.
#include "Jugador/vida_del_jugador.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct MovimientoDelPrestamo
	{
		int32_t Dia = 0;
		std::string_view Tipo; // "cuota", "impago", "prestamo pagado", "embargo"
		int32_t Importe = 0;
	};

	// Every instalment due by that day, in order; money, debt, count and misses change.
	std::vector<MovimientoDelPrestamo> cuotas_del_vehiculo(VidaDelJugador& Vida, int32_t Dia);

	// The point at a fraction of the plan length of a path (points with X, Y, Z) and the heading
	// of its segment (the last segment's past the end; zero when that one has no plan length).
	// False under two points, the outputs untouched.
	template <typename Punto, typename Camino> bool punto_del_camino(const Camino& Puntos, double Fraccion, Punto& P, Punto& Direccion)
	{
		const size_t N = size_t(Puntos.size());
		if (N < 2) return false;
		const auto plano = [](const Punto& A, const Punto& B) { return std::sqrt((B.X - A.X) * (B.X - A.X) + (B.Y - A.Y) * (B.Y - A.Y)); };
		double L = 0.0;
		for (size_t I = 1; I < N; ++I) L += plano(Puntos[I - 1], Puntos[I]);
		const auto unitaria = [](const Punto& A, const Punto& B, double M) {
			Punto D = A;
			D.X = (B.X - A.X) / M, D.Y = (B.Y - A.Y) / M, D.Z = 0;
			return D;
		};
		P = Puntos[N - 1];
		const double Lu = plano(Puntos[N - 2], Puntos[N - 1]);
		if (Lu * Lu < 1e-8)
		{
			Direccion = P;
			Direccion.X = Direccion.Y = Direccion.Z = 0;
		}
		else Direccion = unitaria(Puntos[N - 2], Puntos[N - 1], Lu);
		double R = std::clamp(Fraccion, 0.0, 1.0) * L;
		for (size_t I = 1; I < N; ++I)
		{
			const double M = plano(Puntos[I - 1], Puntos[I]);
			if (M <= 0.0) continue;
			Direccion = unitaria(Puntos[I - 1], Puntos[I], M);
			if (R > M)
			{
				R -= M;
				continue;
			}
			const Punto& A = Puntos[I - 1];
			const Punto& B = Puntos[I];
			P = A;
			P.X = A.X + (B.X - A.X) * (R / M), P.Y = A.Y + (B.Y - A.Y) * (R / M), P.Z = A.Z + (B.Z - A.Z) * (R / M);
			return true;
		}
		return true;
	}
}
