/*
 * Synthesises the sound of a running train into 16-bit samples, one block per call. oido_de_tren
 * first reduces the listener's situation to pitch, level and cutoff; the loop then sums running
 * tone, filtered noise, rail joint clicks, brake squeal and horn, and passes the mix through a
 * low-pass filter. Phases, noise, envelopes and distance live in the voice, so consecutive blocks
 * must share the same one.
 */
#include "Ferrocarril/sonido_de_tren.h"

#include "Ferrocarril/coches_de_tren.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena::ferrovia
{
	OidoDeTren oido_de_tren(const SonidoDeTren& S, int32_t R)
	{
		OidoDeTren O;
		double e = 0.0;
		if (!S.DentroDelTren)
		{
			// An approach at 34 m/s gives 340 / 306 = 1.11, a higher pitch. Inside the train,
			// pitch and level keep their defaults and the distance counts as zero.
			O.doppler = 340.0 / std::max(340.0 - std::clamp(S.VelocidadDeAcercamiento, -150.0, 150.0), 30.0);
			e = std::max(S.DistanciaAlOyente, 0.0);
			O.nivel = 1.0 / (1.0 + 0.05 * e);
		}
		// The cutoff falls to half at 150 m, and the cap at 0.45 of the sample rate keeps it below
		// the highest frequency the samples can carry.
		O.corte = std::min(9000.0 / (1.0 + e / 150.0), 0.45 * double(R));
		return O;
	}

	std::vector<int16_t>& sonido_de_tren(std::vector<int16_t>& Salida, VozDeTren& V, const SonidoDeTren& S, int32_t R, int32_t N)
	{
		Salida.assign(size_t(std::max(N, 0)), 0);
		// Returns before touching the voice, so an empty or invalid block does not advance it.
		if (N <= 0 || R <= 0) return Salida;
		constexpr double DosPi = 2.0 * std::numbers::pi;
		const double dt = 1.0 / double(R);

		const OidoDeTren Oido = oido_de_tren(S, R);
		const double L = Oido.nivel, f = Oido.doppler, Corte = Oido.corte;
		const double as = 1.0 - std::exp(-DosPi * Corte * dt);
		const double ar = 1.0 - std::exp(-5654.8667764616275 * dt);
		const double t = std::max(S.VelocidadDelTren, 0.0);
		const double w = std::min(0.025 * t, 1.0) * (S.DentroDelTren ? 0.25 : 0.45);
		const double Motor = f * (S.ClaseDeTraccion == 0   ? S.VelocidadDelTren * 0.7275654541343787
		                          : S.ClaseDeTraccion == 1 ? 60.0 + 90.0 * std::clamp(S.EsfuerzoDeTraccion, 0.0, 1.0)
		                                                   : 20.0 * S.VelocidadDelTren);
		const double Silbido = (25.0 * std::fmod(t, 8.0) + 300.0 + 6.0 * t) * f;
		const bool Chirrido = S.FrenoDelTren > 0.3 && t > 0.5 && t < 12.0;
		const double k = std::exp(-83.33333333333333 * dt);
		const double Paso = t * dt;
		const bool Juntas = S.ConJuntas && t > 0.3;
		const double h1 = S.ClaseDeTraccion == 0 ? 880.0 : 466.0, h2 = S.ClaseDeTraccion == 0 ? 660.0 : 370.0;
		const TraccionDeMarcha Traccion{S.ClaseDeTraccion, S.SegundoSilbido, S.EsfuerzoDeTraccion};
		const PasoDeMarcha Muestra{dt, t, Motor, Silbido};

		for (int32_t i = 0; i < N; ++i)
		{
			V.SemillaDeRuido = V.SemillaDeRuido * 1664525u + 1013904223u;
			const double n = double(V.SemillaDeRuido >> 8) * (1.0 / 8388608.0) - 1.0;
			V.Ruido += (n - V.Ruido) * ar;

			// The tone keeps its phases and the chuff's envelope in the voice; its travelled measure is
			// the train's, which the joints below advance.
			OsciladorDeMarcha O{V.FaseDelMotor, V.FaseDeTraccion, V.FaseDelSilbido, V.Recorrido, V.Resoplido};
			double s = tono_de_marcha(O, Traccion, Muestra, n) + 2.0 * w * V.Ruido;
			V.FaseDelMotor = O.Fase1, V.FaseDeTraccion = O.Fase2, V.FaseDelSilbido = O.Fase3, V.Resoplido = O.Envolvente;

			// A joint sounds when the distance passes a multiple of 18 m less one of the offsets,
			// which puts clicks at 0, 1, 15.5 and 16.5 m of each 18. The strength grows with speed
			// and reaches 1 at 26 m/s.
			if (Juntas)
				for (const double a : {0.0, 2.5, 17.0, 19.5})
					if (std::floor((V.Recorrido + Paso + a) / 18.0) > std::floor((V.Recorrido + a) / 18.0)) V.Golpe = std::min(0.025 * t + 0.35, 1.0);
			// The value from before the decay is used, so a new click starts at full strength.
			const double c = V.Golpe;
			V.Golpe = c * k;
			V.Recorrido += Paso;
			// A click faded below a billionth adds nothing a 16-bit sample can hold: its sine is spared.
			if (c > 1e-9) s += (0.4 * std::sin(DosPi * 110.0 * i * dt) + 0.6 * n) * c;

			double q = 0.0;
			if (Chirrido)
			{
				V.FaseDeChirrido += (3100.0 + 250.0 * std::sin(DosPi * 3.0 * i * dt)) * f * dt;
				q = std::sin(DosPi * V.FaseDeChirrido) * S.FrenoDelTren * 0.15;
			}
			if (S.ConBocina)
			{
				V.FaseDeBocina += f * dt;
				const double p = DosPi * V.FaseDeBocina;
				q += 0.35 * std::sin(h1 * p) + 0.5 * std::sin(h2 * p) + 0.1 * std::sin(3.0 * h2 * p);
			}
			V.Salida += (s + q - V.Salida) * as;
			Salida[size_t(i)] = int16_t(std::clamp(V.Salida * L * 14000.0, -32767.0, 32767.0));
		}
		return Salida;
	}
}
