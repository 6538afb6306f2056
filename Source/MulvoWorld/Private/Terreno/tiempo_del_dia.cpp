/*
 * Computes a day's weather from a seed, a day number and a day of the year, with no stored state.
 * Draws are keyed by seed, day or block, and a number, so asking for a day again gives the same
 * answer. tiempo_de_un_dia sets temperatures, wind, precipitation and situation; tiempo_del_dia
 * replays 21 days through it to build up the snow, which tiempo_base_del_dia leaves out.
 */
#include "Terreno/tiempo_del_dia.h"

#include "Geo/aritmetica.h"
#include "Geo/azar_de_tres.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		bool entre(int32_t C, int32_t A, int32_t B) { return C >= A && C <= B; }

		// A C++ remainder keeps the sign of C, hence the second step: -1 gives 364.
		int32_t dia_del_ano_en_rango(int64_t C) { return int32_t(((C % 365) + 365) % 365); }

		// Days are counted in 64 bits so that the 21 days before the first int32 day still exist.
		TiempoDelDia tiempo_de_un_dia(uint64_t Semilla, int64_t N, int32_t C)
		{
			const auto r = [Semilla, N](uint64_t K) { return azar_de_tres(Semilla, uint64_t(N), K); };
			TiempoDelDia T;
			const double S = std::sin(double(C - 105) * 0.01721420632103996);
			// A smooth anomaly from one five-day block to the next.
			const int64_t B = dividir_hacia_abajo(N, 5);
			const double Tb = double(N - 5 * B);
			const double A = 2.0 * azar_de_tres(Semilla, uint64_t(B), 126) - 1.0;
			const double Bs = 2.0 * azar_de_tres(Semilla, uint64_t(B + 1), 126) - 1.0;
			// The weight runs from 0 at Tb = 0 to 1 at Tb = 5, so the next block starts where this
			// one ends; Tb = 2 gives 0.352.
			const double Anomalia = 45.0 * (A + (Bs - A) * (0.12 - 0.016 * Tb) * Tb * Tb);

			const double Probabilidad = entre(C, 170, 249) ? 0.07 : entre(C, 260, 339) ? 0.32 : entre(C, 60, 159) ? 0.26 : 0.22;
			const double Media = Anomalia + 105.0 * S + 140.0;
			double Alta = Media + (15.0 * S + 60.0);
			double Baja = Media - (15.0 * S + 60.0);
			const bool Humedo = r(17) < Probabilidad;
			if (Humedo)
			{
				Alta -= 30.0;
				Baja += 10.0;
			}
			T.maxima = int32_t(std::lround(Alta));
			T.minima = std::min(T.maxima - 20, int32_t(std::lround(Baja)));
			T.viento = 5 + int32_t(20.0 * r(34));

			if (Humedo)
			{
				// The floor on the draw avoids the logarithm of zero; a draw of 0.5 gives 5 + 1 =
				// 6.
				T.precipitacion = std::min<int32_t>(90, int32_t(std::lround(-7.0 * std::log(std::max(r(51), 0.000001)))) + 1);
				if (T.maxima <= 29) T.situacion = 4;
				else if (entre(C, 150, 299) && r(68) < 0.35)
				{
					T.situacion = 3;
					T.viento = 55 + int32_t(50.0 * r(85));
				}
				else T.situacion = 2;
			}
			else if (entre(C, 60, 299) || r(102) >= 0.12) T.situacion = r(119) < 0.35 ? 1 : 0;
			else T.situacion = 5;
			return T;
		}
	}

	TiempoDelDia tiempo_base_del_dia(uint64_t Semilla, int32_t Dia, int32_t DiaDelAno)
	{
		return tiempo_de_un_dia(Semilla, Dia, dia_del_ano_en_rango(DiaDelAno));
	}

	TiempoDelDia tiempo_del_dia(uint64_t Semilla, int32_t Dia, int32_t DiaDelAno)
	{
		TiempoDelDia Hoy;
		int32_t Nieve = 0;
		for (int64_t Desfase = -20; Desfase <= 0; ++Desfase)
		{
			Hoy = tiempo_de_un_dia(Semilla, int64_t(Dia) + Desfase, dia_del_ano_en_rango(int64_t(DiaDelAno) + Desfase));
			if (Hoy.situacion == 4) Nieve += Hoy.precipitacion;
			const int32_t Deshielo = (Hoy.maxima - 20) / 10;
			if (Deshielo > 0) Nieve -= Deshielo;
			// Applied daily so that melt on bare ground is not owed by later snow. With 12 lying,
			// a maxima of 65 takes 4 and leaves 8.
			Nieve = std::max(Nieve, 0);
		}
		Hoy.nieve = Nieve;
		return Hoy;
	}
}
