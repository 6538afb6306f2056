/*
 * Paints junction signs pixel by pixel. rejilla_cuadrada fills an N by N RGBA image, asking
 * color_de_senal_de_cruce for the colour at points of a unit square whose V grows upwards. That
 * colour depends on the distance to the sign's outline and on the symbol inside it, and the first
 * test that matches wins.
 */
#include "Urbanismo/imagen_de_senal.h"

#include "RedVial/forma_de_senal.h"
#include "Terreno/ayudas_planas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	namespace
	{
		constexpr ColorDeSenal Rojo{196, 18, 30};
		constexpr ColorDeSenal Blanco{244, 244, 240};
		constexpr ColorDeSenal Azul{0, 94, 184};
		constexpr ColorDeSenal Negro{22, 22, 24};

		// The outlines, made once: every pixel of an image asks for one.
		const std::vector<PuntoDeCartel>& contorno(uint8_t Forma)
		{
			static const std::array<std::vector<PuntoDeCartel>, 5> Contornos = {
				contorno_de_senal(0), contorno_de_senal(1), contorno_de_senal(2), contorno_de_senal(3), contorno_de_senal(4)};
			// There is no range check here; the caller turns away forms above 4 first.
			return Contornos[Forma];
		}

		double distancia_a_segmento(double U, double V, double Ax, double Ay, double Bx, double By)
		{
			return proyeccion_sobre_eje({U, V}, {Ax, Ay}, {Bx, By});
		}

		bool en_triangulo(double U, double V)
		{
			const std::vector<PuntoDeCartel> T = {{0.14, 0.17}, {0.86, 0.17}, {0.5, 0.84}};
			return distancia_al_contorno(T, U, V) >= 0;
		}

		bool letra_de_stop(double U, double V)
		{
			static constexpr const char* Glifos[4][7] = {
				{".####", "#....", "#....", ".###.", "....#", "....#", "####."},
				{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},
				{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
				{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
			};
			if (!(U >= 0.14 && U < 0.86 && V >= 0.37 && V < 0.63)) return false;
			// The width holds 23 columns: four letters of 5 and three gaps of 1. At U = 0.5, D is
			// 11, so letter 1, column 5, which is a gap.
			const int32_t D = int32_t(std::floor((U - 0.14) * 31.944444444444443));
			const int32_t Letra = D / 6, Columna = D % 6;
			// Rows count down from the top because V grows upwards.
			const int32_t Fila = int32_t(std::floor((0.63 - V) * 26.92307692307692));
			if (Letra < 0 || Letra > 3 || Columna > 4 || Fila < 0 || Fila > 6) return false;
			return Glifos[Letra][Fila][Columna] == '#';
		}
	}

	// The smallest signed distance to the edge lines: positive inside, negative outside. This
	// holds for convex outlines listed counter-clockwise, and an empty one gives infinity.
	double distancia_al_contorno(const std::vector<PuntoDeCartel>& C, double U, double V)
	{
		double D = std::numeric_limits<double>::infinity();
		for (size_t I = 0; I < C.size(); ++I)
		{
			const PuntoDeCartel& A = C[I];
			const PuntoDeCartel& B = C[(I + 1) % C.size()];
			const double Dx = B.X - A.X, Dy = B.Y - A.Y;
			const double L = std::sqrt(Dx * Dx + Dy * Dy);
			// A repeated point makes an edge of no length, which would divide by zero.
			if (L <= 0) continue;
			D = std::min(D, (Dx * (V - A.Y) - Dy * (U - A.X)) / L);
		}
		return D;
	}

	ColorDeSenal color_de_senal_de_cruce(uint8_t Forma, double U, double V)
	{
		if (Forma > 4) return Blanco;
		const double C = distancia_al_contorno(contorno(Forma), U, V);
		switch (Forma)
		{
		case 0:
			if (C < 0.035) return Blanco;
			return letra_de_stop(U, V) ? Blanco : Rojo;
		case 2:
		{
			if (C < 0.03) return Blanco;
			if (!en_triangulo(U, V)) return Azul;
			if (V > 0.2 && V < 0.24 && U > 0.29 && U < 0.72)
			{
				// Stripes repeat every 0.09 in U and are black for the first 0.55 of each: 0.29 to
				// 0.3395, then white up to 0.38.
				const double F = (U - 0.29) * 11.11111111111111;
				if (F - std::floor(F) < 0.55) return Negro;
			}
			if (std::hypot(U - 0.52, V - 0.62) < 0.045) return Negro;
			static constexpr double Trazos[5][4] = {
				{0.51, 0.56, 0.48, 0.40}, {0.48, 0.40, 0.40, 0.26}, {0.48, 0.40, 0.57, 0.27}, {0.50, 0.52, 0.41, 0.43}, {0.50, 0.52, 0.59, 0.45}};
			for (const auto& T : Trazos)
				if (distancia_a_segmento(U, V, T[0], T[1], T[2], T[3]) < 0.028) return Negro;
			return Blanco;
		}
		case 3:
			if (C < 0.015) return Blanco;
			return (U > 0.2 && U < 0.8 && V > 0.43 && V < 0.57) ? Blanco : Rojo;
		// Forms 1 and 4 end up here: a red band 0.11 wide around a white centre.
		default: return C >= 0.11 ? Blanco : Rojo;
		}
	}

	std::vector<uint8_t> rejilla_cuadrada(uint8_t Forma, int32_t N)
	{
		std::vector<uint8_t> P;
		if (N < 1) return P;
		P.resize(size_t(N) * size_t(N) * 4);
		for (int32_t J = 0; J < N; ++J)
			for (int32_t K = 0; K < N; ++K)
			{
				// Averages four points per pixel to soften edges: two red and two white ones give
				// (196 + 196 + 244 + 244) / 4 = 220 for R.
				double R = 0, G = 0, B = 0;
				for (const double A : {0.25, 0.75})
					for (const double Bb : {0.25, 0.75})
					{
						// Row 0 is the top of the image, so V is turned over.
						const ColorDeSenal C = color_de_senal_de_cruce(Forma, (K + A) / N, 1.0 - (J + Bb) / N);
						R += C.R;
						G += C.G;
						B += C.B;
					}
				uint8_t* Q = &P[(size_t(J) * size_t(N) + size_t(K)) * 4];
				Q[0] = uint8_t(std::lround(std::clamp(R / 4, 0.0, 255.0)));
				Q[1] = uint8_t(std::lround(std::clamp(G / 4, 0.0, 255.0)));
				Q[2] = uint8_t(std::lround(std::clamp(B / 4, 0.0, 255.0)));
				Q[3] = 255;
			}
		return P;
	}
}
