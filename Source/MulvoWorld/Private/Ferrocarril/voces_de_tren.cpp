/*
 * Chooses which trains are heard, turns their motion into sound parameters, and makes and measures
 * blocks of samples. Continuity lives with the caller: one EstadoDeVoz per train, passed in time
 * order, and a running sample count for the cab tone.
 */
#include "Ferrocarril/voces_de_tren.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena::ferrovia
{
	std::vector<TrenAudible> trenes_oidos(std::vector<TrenAudible> C, size_t N)
	{
		// Stable, so trains at equal distances keep their order and the cut doesn't swap them.
		// Negative distances, meaning inside the train, come first.
		std::stable_sort(C.begin(), C.end(), [](const TrenAudible& A, const TrenAudible& B) { return A.distancia < B.distancia; });
		if (C.size() > N) C.resize(N);
		return C;
	}

	void carga_por_aceleracion(double A, double& Carga, double& Freno)
	{
		if (A > 0.02)
		{
			Carga = 0.8;
			Freno = 0.0;
			return;
		}
		Carga = 0.15;
		// Between -0.05 and 0.02 the train coasts, with light load and no brake.
		Freno = A < -0.05 ? 0.7 : 0.0;
	}

	SonidoDeTren oir_el_tren(EstadoDeVoz& V, uint8_t Traccion, bool Moderno, double Velocidad, double Carga, double Freno, double Distancia,
		double Dt)
	{
		// Crossing 0.05 starts a one-second countdown, reduced in this same call: with Dt 0.25 the
		// horn sounds for three calls.
		if (V.VelocidadPrevia < 0.05 && Velocidad >= 0.05) V.arranque = 1.0;
		V.arranque = std::max(V.arranque - Dt, 0.0);
		V.VelocidadPrevia = Velocidad;
		SonidoDeTren S;
		S.ClaseDeTraccion = Traccion;
		S.SegundoSilbido = Moderno;
		S.VelocidadDelTren = Velocidad;
		S.EsfuerzoDeTraccion = Carga;
		S.FrenoDelTren = Freno;
		// Modern stock runs on welded rail; older stock on jointed track.
		S.ConJuntas = !Moderno;
		S.ConBocina = V.arranque > 0.0;
		S.DentroDelTren = Distancia < 0.0;
		const double D = std::max(Distancia, 0.0);
		S.DistanciaAlOyente = D;
		// Positive when approaching: 100 to 95 in 0.5 gives 10. A negative previous distance means
		// none is known yet.
		S.VelocidadDeAcercamiento = V.DistanciaPrevia >= 0.0 && Dt > 0.0 ? (V.DistanciaPrevia - D) / Dt : 0.0;
		V.DistanciaPrevia = D;
		return S;
	}

	std::vector<int16_t>& tono_de_cabina(std::vector<int16_t>& Salida, int64_t& Muestras, bool Primero, bool Segundo)
	{
		Salida.assign(size_t(MuestrasPorBloqueDeTren), 0);
		if (!Primero && !Segundo) return Salida;
		for (int32_t K = 0; K < MuestrasPorBloqueDeTren; ++K)
		{
			// Counting from Muestras keeps the wave's phase continuous across blocks. Silence
			// returns earlier and leaves the count as it was.
			const double T = double(Muestras + K) / double(MuestrasPorSegundoDeTren);
			double Valor = 0.0;
			if (Primero) Valor = std::sin(2.0 * std::numbers::pi * 1000.0 * T);
			else Valor = std::fmod(T * 400.0, 1.0) < 0.5 ? 0.6 : -0.6;
			Salida[size_t(K)] = int16_t(Valor * 9000.0);
		}
		Muestras += MuestrasPorBloqueDeTren;
		return Salida;
	}

	double nivel_de_bloque(const std::vector<int16_t>& M)
	{
		if (M.empty()) return 0.0;
		double S = 0.0;
		for (const int16_t X : M) S += double(X) * double(X);
		return std::sqrt(S / double(M.size()));
	}
}
