/*
 * Builds the short lines of text for a ride and works out which stops still lie ahead of a
 * boarding point. Stops are stored once, from origin to destination; for the way back a position F
 * is read as 1 - F and the list is walked from its end, so both directions yield travel order.
 */
#include "Ferrocarril/lineas_de_viaje.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	std::string texto_minutos_segundos(int32_t Minutos)
	{
		char B[32];
		// The callers' minutes become hours and minutes: 485 gives "8:05".
		std::snprintf(B, sizeof(B), "%d:%02d", Minutos / 60, Minutos % 60);
		return B;
	}

	TramoDelViaje tramo_del_viaje(const LineaDeTransporte& L, bool bIda, double FraccionDeRuta)
	{
		// A stop counts as passed (or boarded) within a metre's worth of the route's share.
		constexpr double Holgura = 1e-6;
		TramoDelViaje T;
		T.Desde = std::clamp(bIda ? FraccionDeRuta : 1.0 - FraccionDeRuta, 0.0, 1.0);
		T.Subida = bIda ? L.NombreDeOrigen : L.NombreDeDestino;
		double Cerca = 1e300;
		const size_t N = std::min(L.Paradas.size(), L.NombresDeParadas.size());
		for (size_t I = 0; I < N; ++I)
		{
			const double F = bIda ? L.Paradas[I] : 1.0 - L.Paradas[I];
			// The nearest stop within a thousandth of the route names the boarding place; at the
			// very start the terminus keeps its name.
			if (const double D = std::abs(F - T.Desde); T.Desde > Holgura && D < Cerca && D < 1e-3) Cerca = D, T.Subida = L.NombresDeParadas[I];
		}
		// The stops ahead, in the order they are passed.
		for (size_t K = 0; K < N; ++K)
		{
			const size_t I = bIda ? K : N - 1 - K;
			const double F = bIda ? L.Paradas[I] : 1.0 - L.Paradas[I];
			if (F <= T.Desde + Holgura) continue;
			// Positions are rescaled to the part still to travel: boarding at 0.25, a stop at 0.5
			// becomes 0.25 / 0.75 = 0.333.
			T.Fracciones.push_back(fraccion_del_viaje(T.Desde, F));
			T.Nombres.push_back(L.NombresDeParadas[I]);
		}
		return T;
	}

	double fraccion_del_viaje(double Desde, double F)
	{
		// Boarding at the end leaves no route, and the division below would be by zero.
		if (Desde >= 1.0) return 1.0;
		return std::clamp((F - Desde) / (1.0 - Desde), 0.0, 1.0);
	}

	std::vector<std::string> lineas_de_viaje(const EstadoDeViaje& V, const std::vector<LineaDeTransporte>& Lineas,
	                                         const std::vector<std::string>& LineasDelPuesto)
	{
		char B[256];
		if (V.bTaxi)
		{
			std::vector<std::string> L{"Taxi a casa"};
			std::snprintf(B, sizeof(B), "taximetro  %d pts", V.Taximetro);
			L.push_back(B);
			std::snprintf(B, sizeof(B), "faltan  %.1f km", V.KmQuedan);
			L.push_back(B);
			return L;
		}
		if (!V.bCocheDeLinea) return {};
		if (V.bConduceTren) return LineasDelPuesto;
		if (V.Linea < 0 || size_t(V.Linea) >= Lineas.size()) return {};
		const LineaDeTransporte& Linea = Lineas[size_t(V.Linea)];
		const std::string& Fin = V.bHaciaDelante ? Linea.NombreDeDestino : Linea.NombreDeOrigen;
		std::vector<std::string> L{(Linea.Tipo == 1 ? "Tren a " : "Coche de linea a ") + Fin};
		const int32_t T = Linea.MinutosDeViaje();
		// Leaving at minute 480 on a 40 minute ride, 8.25 hours gives (495 - 480) / 40 = 0.375.
		const double Progreso = T >= 1 ? std::clamp((V.HoraDelDia * 60.0 - V.MinutoDeSalida) / T, 0.0, 1.0) : 0.0;
		std::string Proxima = Fin;
		const size_t N = Linea.Paradas.size();
		for (size_t K = 0; K < N; ++K)
		{
			const size_t I = V.bHaciaDelante ? K : N - 1 - K;
			const double F = V.bHaciaDelante ? Linea.Paradas[I] : 1.0 - Linea.Paradas[I];
			if (F <= Progreso) continue;
			if (I < Linea.NombresDeParadas.size()) Proxima = Linea.NombresDeParadas[I];
			break;
		}
		L.push_back("proxima parada  " + Proxima);
		// The remainder carries arrivals past midnight: 1430 + 20 gives 10, shown as "0:10".
		if (V.MinutoDeSalida >= 0) L.push_back("llegada  " + texto_minutos_segundos((V.MinutoDeSalida + T) % 1440));
		return L;
	}
}
