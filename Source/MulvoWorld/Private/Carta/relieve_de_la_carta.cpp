/*
 * Paints the shaded relief as RGBA8 bytes, row by row. raster_de_la_carta samples the ground
 * height at the centre of each picture cell and colorear_relieve turns that grid into colours,
 * tinting by height and shading land by the slope between neighbouring samples. Ground below zero
 * gets a depth tint without shading.
 */
#include "Carta/relieve_de_la_carta.h"

#include "Carta/carta.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Heights in metres, paired by index with Tintas.
		constexpr double Cotas[6] = {0, 200, 500, 900, 1500, 2200};
		constexpr uint8_t Tintas[6][3] = {
			{170, 204, 150}, {196, 214, 160}, {226, 214, 160}, {204, 168, 120}, {170, 136, 104}, {245, 245, 240}};
		constexpr uint8_t Orilla[3] = {168, 206, 230};
		constexpr uint8_t Fondo[3] = {64, 112, 168};
	}

	ColorRGBA8 color_de_mapa(const uint8_t A[3], const uint8_t B[3], double T)
	{
		const double U = std::clamp(T, 0.0, 1.0);
		const auto Canal = [U](uint8_t Desde, uint8_t Hasta) { return uint8_t(std::lround((double(Hasta) - double(Desde)) * U + double(Desde))); };
		return {Canal(A[0], B[0]), Canal(A[1], B[1]), Canal(A[2], B[2]), 255};
	}

	ColorRGBA8 color_de_altura(double H)
	{
		// 0.0025 is 1/400, so the colour reaches Fondo at 400 m deep and stays there.
		if (H < 0.0) return color_de_mapa(Orilla, Fondo, -H * 0.0025);
		// 350 m is halfway from 200 to 500, so it mixes Tintas[1] and Tintas[2] equally.
		for (int K = 1; K < 6; ++K)
			if (H <= Cotas[K]) return color_de_mapa(Tintas[K - 1], Tintas[K], (H - Cotas[K - 1]) / (Cotas[K] - Cotas[K - 1]));
		return {Tintas[5][0], Tintas[5][1], Tintas[5][2], 255};
	}

	void colorear_relieve(std::vector<uint8_t>& Salida, const std::vector<double>& Alturas, int32_t Columnas, int32_t Filas, double Escala)
	{
		Salida.clear();
		// A grid shorter than the picture leaves the output empty instead of being read past its
		// end.
		if (Columnas <= 0 || Filas <= 0 || Alturas.size() < size_t(Columnas) * size_t(Filas)) return;
		Salida.reserve(size_t(Columnas) * size_t(Filas) * 4);
		// Neighbours beyond the picture's edge stand in as the edge sample itself.
		const auto H = [&](int32_t I, int32_t J) {
			return Alturas[size_t(std::clamp(I, 0, Filas - 1)) * size_t(Columnas) + size_t(std::clamp(J, 0, Columnas - 1))];
		};
		for (int32_t I = 0; I < Filas; ++I)
			for (int32_t J = 0; J < Columnas; ++J)
			{
				const double Altura = H(I, J);
				ColorRGBA8 C = color_de_altura(Altura);
				if (Altura >= 0.0)
				{
					// Ground rising towards the bottom right comes out darker, ground falling that
					// way lighter.
					const double G = (H(I + 1, J) - H(I - 1, J)) + (H(I, J + 1) - H(I, J - 1));
					const double Sombra = std::clamp(0.5 - G * Escala, 0.0, 1.0);
					// Flat ground gets 0.975 and the extremes 0.75 and 1.2, so bright tints can
					// pass 255 and need the clamp below.
					const double Factor = 0.75 + 0.45 * Sombra;
					const auto Canal = [Factor](uint8_t V) { return uint8_t(std::clamp(double(V) * Factor, 0.0, 255.0)); };
					C = {Canal(C.R), Canal(C.G), Canal(C.B), 255};
				}
				Salida.insert(Salida.end(), {C.R, C.G, C.B, 255});
			}
	}

	void raster_de_la_carta(std::vector<uint8_t>& Salida, const VistaDeCarta& Vista, double Ancho, double Alto, int32_t Columnas, int32_t Filas)
	{
		Salida.clear();
		if (Columnas <= 0 || Filas <= 0) return;
		std::vector<double> Alturas;
		Alturas.reserve(size_t(Columnas) * size_t(Filas));
		for (int32_t I = 0; I < Filas; ++I)
			for (int32_t J = 0; J < Columnas; ++J)
			{
				const PuntoCarta P = desproyectar_de_carta(Vista, (J + 0.5) * Ancho / Columnas, (I + 0.5) * Alto / Filas);
				const int64_t X = suelo_de_carta(P.X), Y = suelo_de_carta(P.Y);
				// Samples lie on a 62.5 m grid; floor division keeps it even across zero.
				Alturas.push_back(double(altura_de_muestra(div_piso(X, 62500), div_piso(Y, 62500))) * 0.001);
			}
		// Equals 1250 over the cell width in mm, so shading follows slope and not zoom: 4 px cells
		// at 5 m per pixel give 0.0625.
		colorear_relieve(Salida, Alturas, Columnas, Filas, Vista.PixelesPorMm * 1250.0 / (Ancho / Columnas));
	}
}
