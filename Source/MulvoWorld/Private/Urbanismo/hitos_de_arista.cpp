/*
 * Sets posts along the edge of a road. Stations are spread evenly between two pairs of distance
 * and lateral offset, turned into world points along the axis, and dropped when outside the cell.
 * Each one kept stands on the nearest known height, or else on the mesh, and adds three stacked
 * blocks to the caller's list.
 */
#include "Urbanismo/hitos_de_arista.h"

#include "RedVial/altura_en_celda.h"
#include "RedVial/trazado_de_calzadas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	std::vector<EstacionDeHito> estaciones_de_hitos(double A, double B, double C, double E, double Largo)
	{
		const double Tramo = std::hypot(C - A, E - B);
		std::vector<EstacionDeHito> R;
		// A stretch of no length is one post, not two at the same spot.
		if (!(Tramo > 0.0))
		{
			R.push_back({std::clamp(A, 0.0, std::max(Largo, 0.0)), B});
			return R;
		}
		// Rounding down keeps posts at least 10 m apart once the stretch is that long: 35 m gives
		// 3 gaps and 4 posts.
		const int64_t N = std::max<int64_t>(1, int64_t(std::floor(Tramo * 1e-4)));
		R.reserve(size_t(N + 1));
		for (int64_t I = 0; I <= N; ++I)
		{
			const double F = double(I) / double(N);
			R.push_back({std::clamp(A + F * (C - A), 0.0, std::max(Largo, 0.0)), B + F * (E - B)});
		}
		return R;
	}

	namespace
	{
		double suelo_del_hito(double X, double Y, const std::vector<PuntoMm>& Alturas, const MallaCelda* Malla)
		{
			double Mejor = 15000.0 * 15000.0;
			const PuntoMm* Cerca = nullptr;
			for (const PuntoMm& P : Alturas)
			{
				const double D = (P.X - X) * (P.X - X) + (P.Y - Y) * (P.Y - Y);
				if (D < Mejor || (!Cerca && D == Mejor)) Mejor = D, Cerca = &P;
			}
			// A listed height within 15 m wins over the mesh; with neither, the ground is taken as
			// 0.
			if (Cerca) return Cerca->Z;
			if (!Malla) return 0.0;
			const AlturaEnCelda H = altura_en_celda(*Malla, std::llround(X), std::llround(Y));
			return H.Encontrada ? double(H.Altura) : 0.0;
		}
	}

	int32_t hitos_de_arista(const TramoDeCalzada& Eje, double A, double B, double C, double E, const CuadroDeCelda& Cuadro,
		const std::vector<PuntoMm>& Alturas, const MallaCelda* Malla, std::vector<InstanciaDeHito>& Instancias)
	{
		// Every block of the stretch faces the way the axis runs at its start.
		const PuntoDelEje Inicio = punto_del_eje_a_distancia(Eje, std::clamp(A, 0.0, std::max(longitud_de_traza(Eje), 0.0)));
		struct Tramo
		{
			double Lado, Desde, Hasta, U, V;
		};
		// The blocks meet end to end at 450 and 550 and narrow upwards from 180 to 100.
		static constexpr Tramo Tramos[3] = {{180.0, 0.0, 450.0, TexturaDelHito[0], TexturaDelHito[1]},
			{140.0, 450.0, 550.0, TexturaDeLaBanda[0], TexturaDeLaBanda[1]}, {100.0, 550.0, 700.0, TexturaDelHito[0], TexturaDelHito[1]}};
		int32_t Puestos = 0;
		for (const EstacionDeHito& S : estaciones_de_hitos(A, B, C, E, longitud_de_traza(Eje)))
		{
			const PuntoDelEje P = punto_del_eje_a_distancia(Eje, S.Abscisa);
			// A positive offset lies along (-DY, DX): for direction (1, 0), 2000 adds 2000 to Y.
			const double X = P.X - S.Lateral * P.DY, Y = P.Y + S.Lateral * P.DX;
			if (X < Cuadro.X0 || X >= Cuadro.X0 + Cuadro.Lado || Y < Cuadro.Y0 || Y >= Cuadro.Y0 + Cuadro.Lado) continue;
			const double Suelo = suelo_del_hito(X, Y, Alturas, Malla);
			for (const Tramo& T : Tramos) Instancias.push_back({X, Y, Suelo + T.Desde, Suelo + T.Hasta, T.Lado, Inicio.DX, Inicio.DY, T.U, T.V});
			// Counts posts, not blocks, so the list grows by three for each.
			++Puestos;
		}
		return Puestos;
	}
}
