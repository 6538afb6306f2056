/*
 * Synthesises a footstep as 16-bit samples and, separately, looks up a pair of factors for a
 * ground condition. The sound picks one of eight voices by surface and mixes a sine with seeded,
 * low-passed noise under a shared decay. The same arguments repeat the same noise.
 */
#include "Modelos/pisada_y_suelo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		struct VozDePisada
		{
			double Tono;     // 2 pi f
			double Filtro;   // -2 pi fc
			double Reparto;  // share of the tone
			double Duracion; // seconds
			double Ganancia;
		};

		constexpr double DosPi = 2.0 * std::numbers::pi;
		constexpr VozDePisada Voces[8] = {
			{DosPi * 80, -DosPi * 1500, 0.45, 0.11, 0.45}, {DosPi * 70, -DosPi * 900, 0.25, 0.15, 0.35},
			{DosPi * 140, -DosPi * 5000, 0.55, 0.07, 0.55}, {DosPi * 110, -DosPi * 2500, 0.7, 0.1, 0.6},
			{DosPi * 60, -DosPi * 3500, 0.15, 0.22, 0.5}, {DosPi * 55, -DosPi * 700, 0.5, 0.2, 0.45},
			{DosPi * 60, -DosPi * 1200, 0.2, 0.18, 0.3}, {DosPi * 90, -DosPi * 2000, 0.4, 0.12, 0.5},
		};
	}

	std::pair<double, double> factores_de_suelo(uint8_t Condicion)
	{
		switch (Condicion)
		{
		case 1: return {0.85, 0.9};
		case 2: return {0.7, 0.6};
		case 3: return {0.65, 0.7};
		case 4: return {0.9, 0.15};
		default: return {1.0, 1.0};
		}
	}

	std::vector<int16_t> sonido_de_pisada(uint8_t Superficie, uint32_t Semilla, int32_t Frecuencia, double Volumen)
	{
		// t = i / R has no meaning for a rate of 0 or less, and it would turn every sample into NaN.
		if (Frecuencia <= 0 || std::isnan(Volumen)) return std::vector<int16_t>(1, 0);
		// Surfaces above 7 use the last voice, which keeps the index inside the table.
		const VozDePisada& V = Voces[std::min<uint8_t>(Superficie, 7)];
		const double R = double(Frecuencia);
		const int32_t N = std::max(int32_t(V.Duracion * R), int32_t(1));
		// The decay time is a quarter of the duration, so the envelope has fallen to exp(-4),
		// about 2 percent, at the cut and the end does not click.
		const double Tau = 0.25 * V.Duracion;
		// Filtro is negative, so Alfa lies between 0 and 1: the share of the new noise that S
		// takes in at each sample.
		const double Alfa = 1.0 - std::exp(V.Filtro / R);
		const double A = std::clamp(Volumen * V.Ganancia, 0.0, 1.0) * 30000.0;
		std::vector<int16_t> Muestras(size_t(N), 0);
		uint32_t H = Semilla * 1664525u + 1013904223u;
		double S = 0.0;
		for (int32_t I = 0; I < N; ++I)
		{
			H = H * 1664525u + 1013904223u;
			// The top 24 bits over 2^23, less 1, give noise from -1 up to just below 1. The
			// generator relies on unsigned wraparound.
			const double Ruido = double(H >> 8) * (1.0 / 8388608.0) - 1.0;
			S += (Ruido - S) * Alfa;
			const double T = double(I) / R;
			const double Tono = V.Reparto * std::exp(-2.0 * T / Tau) * std::sin(V.Tono * T);
			// Ice flutters: its noise swells and fades 18 times a second.
			const double Parte = Superficie == 4 ? (std::sin(DosPi * 18.0 * T) + 1.5) * (1.0 - V.Reparto) * S : 2.5 * (1.0 - V.Reparto) * S;
			const double M = std::clamp((Tono + Parte) * std::exp(-T / Tau) * A, -32767.0, 32767.0);
			Muestras[size_t(I)] = int16_t(M);
		}
		return Muestras;
	}
}
