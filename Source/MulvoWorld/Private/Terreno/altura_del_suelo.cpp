/*
 * Computes the ground from integer noise, with no stored terrain, so the same coordinates always
 * give the same height. Kilometre nodes get a height in metres, from which climate and terrain
 * class follow. altura_de_muestra blends four nodes and adds detail to give millimetres on a 62.5
 * m lattice, and altura_procedural interpolates that lattice for any point. Overflow near the
 * coordinate limits is left to the wrapping helpers.
 */
#include "Terreno/altura_del_suelo.h"

#include "Terreno/ruido.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Continent value of a node: a 1024 km lattice, 30,000 is the shore line.
		std::int64_t continente(std::int64_t I, std::int64_t J)
		{
			return ruido_fractal(SemillaContinente, mul_w(64, I), mul_w(64, J), 3);
		}

		constexpr std::int64_t Costa = 30000;

		std::int64_t calcular_altura_de_nodo(std::int64_t I, std::int64_t J)
		{
			const std::int64_t C = continente(I, J);
			// Below the shore the depth grows evenly: 15000 gives -4000 and 0 gives -8000.
			if (C < Costa) return (C - Costa) * 8000 / 30000;
			const std::int64_t X = mul_w(256, I), Y = mul_w(256, J);
			// Bends the mountain lookup by up to 12000 lattice units, about 47 nodes, either way.
			const std::int64_t Wx = ((ruido_de_rejilla(SemillaDeformacionX, X, Y) - 32768) * 24000) >> 16;
			const std::int64_t Wy = ((ruido_de_rejilla(SemillaDeformacionY, X, Y) - 32768) * 24000) >> 16;
			const std::int64_t M = ruido_fractal(SemillaMontanas, sum_w(X, Wx), sum_w(Y, Wy), 6);
			const std::int64_t K = (C - Costa) * 6000 / 35536;
			// Mountains grow with distance from the shore value: C = 47768 gives K = 3000, and a
			// noise M of 32768 then gives 1500 m.
			return (M * K) >> 16;
		}
	}

	std::int64_t altura_de_nodo(std::int64_t I, std::int64_t J)
	{
		// Every ground height reads the four km nodes around it, eleven noise lattices each: the points
		// of a cell, and of its neighbours, share a few nodes, kept here for the thread that asks.
		struct FNodo
		{
			std::int64_t I = 0, J = 0, Altura = 0;
			bool Hecho = false;
		};
		thread_local FNodo Nodos[64];
		FNodo& N = Nodos[(static_cast<std::uint64_t>(I) * 8u + static_cast<std::uint64_t>(J)) & 63u];
		if (!N.Hecho || N.I != I || N.J != J) N = {I, J, calcular_altura_de_nodo(I, J), true};
		return N.Altura;
	}

	bool cerca_del_mar(std::int64_t I, std::int64_t J)
	{
		return altura_de_nodo(sum_w(I, 2), J) < 0 || altura_de_nodo(res_w(I, 2), J) < 0 ||
		       altura_de_nodo(I, sum_w(J, 2)) < 0 || altura_de_nodo(I, res_w(J, 2)) < 0;
	}

	std::uint8_t clase_de_terreno(std::int64_t I, std::int64_t J)
	{
		const std::int64_t H = altura_de_nodo(I, J);
		// Tested before the heights: a node at 950 m near the sea is coastal, not high.
		if (H >= 0 && cerca_del_mar(I, J)) return TerrenoCostero;
		if (H >= 900) return TerrenoAlto;
		if (H >= 500) return TerrenoMedio;
		return TerrenoBajo;
	}

	std::int64_t campo_suave_de_nodo(std::int64_t I, std::int64_t J)
	{
		const std::int64_t N = ruido_fractal(SemillaLluvia, div_piso(mul_w(I, 65536), 384), div_piso(mul_w(J, 65536), 384), 4);
		const std::int64_t V = std::clamp<std::int64_t>(32768 + (((N - 32768) * 640) >> 8), 0, 65535);
		std::int64_t R = (V * 3000) >> 16;
		const std::int64_t C = continente(I, J);
		// Rain fades inland, down to about 31 percent at the highest continent value.
		if (C > Costa) R = (R * (65536 - (C - Costa) * 45000 / 35536)) >> 16;
		const std::int64_t H = altura_de_nodo(I, J);
		// Height adds a tenth of itself, 250 at 2500 m.
		if (H > 0) R += H * 300 / 3000;
		return std::min<std::int64_t>(R, 4000);
	}

	std::uint8_t zona_climatica(std::int64_t I, std::int64_t J)
	{
		const std::int64_t H = altura_de_nodo(I, J);
		if (H < 0) return 0;
		if (H > 2500) return 1;
		// |J| is taken after clamping so the most negative index cannot overflow.
		const std::int64_t Lat = J < 0 ? (J < -10000 ? 10000 : -J) : std::min<std::int64_t>(J, 10000);
		// From 300 at J = 0 to -300 at 10000. J = -4000 at 1000 m gives 300 - 240 - 65 = -5, which
		// is zone 3.
		std::int64_t T = 300 - Lat * 600 / 10000;
		if (H > 0) T -= H * 65 / 1000;
		if (T < -50) return 2;
		if (T < 50) return 3;
		const std::int64_t Lluvia = campo_suave_de_nodo(I, J);
		if (Lluvia < 300) return 4;
		if (Lluvia < 800) return 5;
		if (T > 220) return Lluvia > 2000 ? 6 : 7;
		return Lluvia > 1500 ? 8 : 9;
	}

	const char* texto_de_zona_climatica(std::uint8_t Zona)
	{
		static const char* const Textos[] = {"oceano", "alpino", "tundra", "taiga", "desierto",
		                                     "estepa", "selva", "sabana", "bosque humedo", "templado"};
		return Zona <= 9 ? Textos[Zona] : "?";
	}

	std::int64_t altura_de_muestra(std::int64_t I, std::int64_t J)
	{
		const std::int64_t X = sum_w(mul_w(I, 62500), 31250);
		const std::int64_t Y = sum_w(mul_w(J, 62500), 31250);
		const std::int64_t Kx = div_piso(X, 1000000), Ky = div_piso(Y, 1000000);
		// The place between two nodes as a 16-bit fraction: sample 0 lies at 31250 mm and gives
		// 2048. Kx is floored, so the fraction is never negative.
		const std::int64_t Fx = ((X - Kx * 1000000) << 16) / 1000000;
		const std::int64_t Fy = ((Y - Ky * 1000000) << 16) / 1000000;
		const std::int64_t H00 = 1000 * altura_de_nodo(Kx, Ky);
		const std::int64_t H01 = 1000 * altura_de_nodo(Kx, Ky + 1);
		const std::int64_t H10 = 1000 * altura_de_nodo(Kx + 1, Ky);
		const std::int64_t H11 = 1000 * altura_de_nodo(Kx + 1, Ky + 1);
		const std::int64_t A = H00 + (((H10 - H00) * Fx) >> 16);
		const std::int64_t B = H01 + (((H11 - H01) * Fx) >> 16);
		const std::int64_t Base = A + (((B - A) * Fy) >> 16);
		// An 8 m lattice over whole metres: within +-1500 mm of the base.
		const std::int64_t T = ruido_fractal(SemillaDetalle, mul_w(div_piso(X, 1000), 8192), mul_w(div_piso(Y, 1000), 8192), 4);
		const std::int64_t Detalle = ((T - 32768) * 3000) >> 16;
		return Base + Detalle;
	}

	double altura_procedural(std::int64_t X, std::int64_t Y)
	{
		// Samples sit at the middle of their 62.5 m square, hence the half-step shift. X = 62500
		// falls in I = 0 with U = 0.5, halfway to the next sample.
		const std::int64_t I = div_piso(res_w(X, 31250), 62500);
		const std::int64_t J = div_piso(res_w(Y, 31250), 62500);
		const double U = static_cast<double>(X - 62500 * I - 31250) * 0.000016;
		const double V = static_cast<double>(Y - 62500 * J - 31250) * 0.000016;
		const double H00 = static_cast<double>(altura_de_muestra(I, J));
		const double H01 = static_cast<double>(altura_de_muestra(I, J + 1));
		const double H10 = static_cast<double>(altura_de_muestra(I + 1, J));
		const double H11 = static_cast<double>(altura_de_muestra(I + 1, J + 1));
		// Split along the diagonal from (i + 1, j) to (i, j + 1); the diagonal
		// itself belongs to the lower triangle.
		if (U + V > 1.0) return (1.0 - U) * (H01 - H11) + H11 + (H10 - H11) * (1.0 - V);
		// On the diagonal both formulas give the same height, (1 - V) * H10 + V * H01, so there is
		// no step between the triangles.
		return H00 + (H10 - H00) * U + (H01 - H00) * V;
	}

	double altura_minima_en_circulo(double X, double Y, double Radio, std::int32_t N)
	{
		// The centre counts as well, so N of zero or less returns its height. The circle is only
		// sampled: a dip between two points goes unseen.
		double Minima = altura_procedural(std::llround(X), std::llround(Y));
		const double Inverso = 1.0 / static_cast<double>(N > 0 ? N : 1);
		for (std::int32_t K = 0; K < N; ++K)
		{
			const double Angulo = static_cast<double>(K) * 2.0 * 3.141592653589793 * Inverso;
			const double H = altura_procedural(std::llround(X + Radio * std::cos(Angulo)), std::llround(Y + Radio * std::sin(Angulo)));
			Minima = std::min(Minima, H);
		}
		return Minima;
	}

	void rejilla_de_alturas_con_borde(RejillaConBorde& Out, std::int64_t I, std::int64_t J)
	{
		// The grid starts one sample early on both axes, so Alturas[1][1] is sample (I, J).
		Out.OrigenI = I - 1;
		Out.OrigenJ = J - 1;
		for (int A = 0; A < RejillaConBorde::Lado; ++A)
			for (int B = 0; B < RejillaConBorde::Lado; ++B)
				Out.Alturas[A][B] = altura_de_muestra(I - 1 + A, J - 1 + B);
	}
}
