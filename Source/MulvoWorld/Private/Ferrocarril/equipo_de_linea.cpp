/*
 * Places the signals of a line for both directions of travel and fills a three-line departure
 * board. Signals for Sentido 1 come first by rising position, then those for Sentido 0 by falling
 * position, so each group is in the order its trains meet them.
 */
#include "Ferrocarril/equipo_de_linea.h"

#include "Calendario/numeros_y_palabras.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena::ferrovia
{
	std::vector<SenalDeMarcha> senales_de_la_marcha(double L, const std::vector<double>& Fracciones, double B)
	{
		const std::vector<SenalDeLinea> Senales = senales_de_linea(L, Fracciones, B);
		return {Senales.begin(), Senales.end()};
	}

	std::vector<SenalDeLinea> senales_de_linea(double L, const std::vector<double>& Fracciones, double b)
	{
		// Both ends and the stops, in metres; sorting makes index neighbours real neighbours,
		// whatever the order of the fractions.
		std::vector<double> G = {0.0, L};
		for (const double F : Fracciones) G.push_back(F * L);
		std::sort(G.begin(), G.end());
		const size_t N = G.size();
		std::vector<SenalDeLinea> Ida, Vuelta;
		for (const uint8_t Sentido : {uint8_t(1), uint8_t(0)})
		{
			std::vector<SenalDeLinea>& R = Sentido ? Ida : Vuelta;
			const double d = Sentido ? 1.0 : -1.0;
			for (size_t I = 0; I < N; ++I)
			{
				const double g = G[I];
				// No exit signal where a direction ends, and below no entry signals where it
				// begins.
				if (Sentido ? I + 1 < N : I > 0) R.push_back({g + d * b / 2.0, Sentido, SenalDeSalida});
				if (Sentido ? I > 0 : I + 1 < N)
				{
					R.push_back({g - d * (b / 2.0 + 300.0), Sentido, SenalDeEntrada});
					R.push_back({g - d * (b / 2.0 + 1800.0), Sentido, SenalAvanzada});
				}
				if (I + 1 < N)
				{
					const double e = g + b / 2.0, f = G[I + 1] - b / 2.0 - 1800.0;
					// Blocks are at least 2500 m long, and k blocks need k - 1 signals. For
					// Sentido 1, stations at 0 and 10000 m with b = 400 give e = 200, f = 8000 and
					// k = 3, so signals stand at 2800 and 5400.
					const double k = std::floor((f - e) * 0.0004);
					if (k > 1.0)
						for (int32_t j = 1; j < int32_t(k); ++j)
							R.push_back({Sentido ? e + j * (f - e) / k : f - j * (f - e) / k, Sentido, SenalDeBloqueo});
				}
			}
		}
		const auto Fuera = [L](const SenalDeLinea& S) { return S.posicion <= 1.0 || S.posicion >= L - 1.0; };
		std::erase_if(Ida, Fuera);
		std::erase_if(Vuelta, Fuera);
		std::stable_sort(Ida.begin(), Ida.end(), [](const SenalDeLinea& A, const SenalDeLinea& B) { return A.posicion < B.posicion; });
		std::stable_sort(Vuelta.begin(), Vuelta.end(), [](const SenalDeLinea& A, const SenalDeLinea& B) { return A.posicion > B.posicion; });
		Ida.insert(Ida.end(), Vuelta.begin(), Vuelta.end());
		return Ida;
	}

	std::array<std::string, 3> lineas_del_teleindicador(std::vector<SalidaDelTablero> S, double Ahora, const std::string& NotaPorDefecto)
	{
		std::stable_sort(S.begin(), S.end(), [](const SalidaDelTablero& A, const SalidaDelTablero& B) { return A.minutos < B.minutos; });
		std::array<std::string, 3> Lineas;
		size_t K = 0;
		for (const SalidaDelTablero& D : S)
		{
			if (K == Lineas.size()) break;
			// A departure stays listed for half a minute: minute 600 still shows at 600.4 but not
			// at 600.6.
			if (double(D.minutos) < Ahora - 0.5) continue;
			Lineas[K++] = linea_de_salidas(D.minutos, D.destino, D.nota.empty() ? NotaPorDefecto : D.nota);
		}
		return Lineas;
	}
}
