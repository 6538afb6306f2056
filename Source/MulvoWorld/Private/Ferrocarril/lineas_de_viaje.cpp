#include "Ferrocarril/lineas_de_viaje.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	std::string texto_minutos_segundos(int32_t Minutos)
	{
		char B[32];
		std::snprintf(B, sizeof(B), "%d:%02d", Minutos / 60, Minutos % 60);
		return B;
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
		std::vector<std::string> L{"Coche de linea a " + Fin};
		const int32_t T = Linea.MinutosDeViaje();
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
		if (V.MinutoDeSalida >= 0) L.push_back("llegada  " + texto_minutos_segundos((V.MinutoDeSalida + T) % 1440));
		return L;
	}
}
