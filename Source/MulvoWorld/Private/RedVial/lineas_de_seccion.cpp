/*
 * Works out where paint goes: the lengthwise lines of a road section, as offsets from its axis
 * with width, dash and gap, and the rings of a roundabout, as small quads. A dash and gap of zero
 * stand for an unbroken line. Dual carriageways are built one side at a time, with Lado as the
 * sign of the offset.
 */
#include "RedVial/lineas_de_seccion.h"

#include "RedVial/trazado_de_calzadas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		// trunc(V), at least Minimo; NaN and absurd radii cannot overflow the count.
		int32_t piezas_de_anillo(double V, int32_t Minimo)
		{
			// The negated comparison also catches NaN, which fails every comparison.
			if (!(V >= double(Minimo))) return Minimo;
			return V >= 1e6 ? 1000000 : int32_t(std::trunc(V));
		}
	}

	void marcas_de_un_sentido(std::vector<LineaDeMarca>& Salida, const SeccionDeVia& S, double Lado, double Borde,
	                          double BordeInterior, double Linea, double Trazo, double Hueco)
	{
		// M is the distance from the axis to the inner lane edge. With two lanes of 3500, M = 2000
		// and Borde = 300, the outer line is centred on 8850 and covers 8700 to 9000, flush with
		// the lane edge; the one lane divider is at 5500.
		const double C = S.Carriles, A = S.AnchoDeCarril, M = S.ArcenInterior + S.SemiMediana;
		Salida.push_back({(C * A + M - Borde / 2.0) * Lado, Borde, 0.0, 0.0, 0});
		Salida.push_back({(BordeInterior / 2.0 + M) * Lado, BordeInterior, 0.0, 0.0, 0});
		// Starts at 1, so a single lane gets no divider.
		for (int32_t K = 1; K < S.Carriles; ++K) Salida.push_back({(K * A + M) * Lado, Linea, Trazo, Hueco, 0});
	}

	void lineas_de_calzada(std::vector<LineaDeSeccion>& Salida, const SeccionDeVia& S, double Lado, double Borde, double BordeInterior,
	                       double Linea, double Trazo, double Hueco)
	{
		std::vector<LineaDeMarca> Un;
		marcas_de_un_sentido(Un, S, Lado, Borde, BordeInterior, Linea, Trazo, Hueco);
		Salida.insert(Salida.end(), Un.begin(), Un.end());
	}

	std::vector<LineaDeSeccion> lineas_de_seccion(const SeccionDeVia& S)
	{
		std::vector<LineaDeSeccion> L;
		const double W = S.AnchoDeCarril, M = S.SemiMediana;
		const double E = S.Carriles * W + S.ArcenInterior + M; // the outer lane edge
		// Dentro is half of Ancho in the calls below, which puts the line's outer side right on
		// the lane edge.
		const auto Bordes = [&](double Dentro, double Ancho)
		{
			for (const double Lado : {-1.0, 1.0}) L.push_back({(E - Dentro) * Lado, Ancho, 0.0, 0.0, 0});
		};
		switch (S.Codigo)
		{
		case 0:
		case 9:
			for (const double Lado : {-1.0, 1.0}) lineas_de_calzada(L, S, Lado, 300.0, 150.0, 150.0, 3500.0, 9000.0);
			break;
		case 1:
		case 11:
			for (const double Lado : {-1.0, 1.0}) lineas_de_calzada(L, S, Lado, 150.0, 100.0, 150.0, 3500.0, 9000.0);
			break;
		case 2:
			L.push_back({0.0, 100.0, 3500.0, 9000.0, 1});
			Bordes(75.0, 150.0);
			break;
		case 3:
		case 12:
			L.push_back({0.0, 100.0, 3500.0, 9000.0, 1});
			Bordes(50.0, 100.0);
			break;
		case 4:
			L.push_back({0.0, 100.0, 2000.0, 5500.0, 1});
			Bordes(50.0, 100.0);
			break;
		case 6: L.push_back({0.0, 100.0, 2000.0, 5500.0, 0}); break;
		case 7:
			for (const double Lado : {-1.0, 1.0}) L.push_back({(M + W) * Lado, 100.0, 2000.0, 5500.0, 0});
			break;
		case 8: Bordes(75.0, 150.0); break;
		case 10:
			// A double line on the left-hand border of the painted median, a dashed one on the right.
			Bordes(75.0, 150.0);
			L.push_back({-M - 150.0, 100.0, 0.0, 0.0, 0});
			L.push_back({150.0 - M, 100.0, 0.0, 0.0, 0});
			L.push_back({M, 100.0, 3500.0, 9000.0, 0});
			break;
		// A code not listed gets no lines.
		default: break;
		}
		return L;
	}

	std::vector<CuadroDeMarca> anillos_de_glorieta(const CruceDeCalzadas& Cruce, double R, double RExterior, int32_t K)
	{
		std::vector<CuadroDeMarca> Q;
		const double X = Cruce.Centro.X, Y = Cruce.Centro.Y;
		const auto Punto = [&](double Radio, double A) { return PuntoPlano{X + Radio * std::cos(A), Y + Radio * std::sin(A)}; };
		const auto Cuadro = [&](double R0, double R1, double A0, double A1)
		{ Q.push_back({{Punto(R0, A0), Punto(R1, A0), Punto(R1, A1), Punto(R0, A1)}}); };
		constexpr double Vuelta = 2.0 * std::numbers::pi;
		// One piece for about every 2000 of arc at the line's middle radius, R + 500: R = 10000
		// gives 32.98, so 32. Small rings keep 24 pieces to stay round.
		const int32_t N = piezas_de_anillo(R * std::numbers::pi / 1000.0 + std::numbers::pi / 2.0, 24);
		for (int32_t J = 0; J < N; ++J) Cuadro(R + 425.0, R + 575.0, Vuelta * J / N, Vuelta * (J + 1) / N);
		if (K >= 2)
		{
			const double C = (R + RExterior) / 2.0;
			// One dash for about every 4000 of arc halfway across the ring, painted over the first
			// 0.4 of its step, so roughly 1600 long.
			const int32_t M = piezas_de_anillo(C * std::numbers::pi / 2000.0, 12);
			for (int32_t J = 0; J < M; ++J)
			{
				const double A0 = Vuelta * J / M;
				Cuadro(C - 75.0, C + 75.0, A0, A0 + 0.4 * Vuelta / M);
			}
		}
		return Q;
	}
}
