/*
 * Draws the cars and trucks that reach a service area on a given day, and traces the lane curves
 * they drive there. Arrivals come from a hash of day, minute and area key compared with hourly
 * rates, so the same inputs give the same list. The tracing functions append points to a caller's
 * polyline.
 */
#include "RedVial/trafico_del_area.h"

#include "Calendario/reloj.h"
#include "RedVial/plan_de_marcha.h"
#include "RedVial/area_de_servicio.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// The entry lane runs this far out from the area's reference lateral.
		constexpr double CarrilDeEntrada = 26000.0;

		constexpr double FactorPorHora[24] = {0.15, 0.1, 0.08, 0.08, 0.1, 0.2, 0.45, 0.7, 0.85, 0.95, 1.0, 1.0,
		                                      1.05, 1.15, 1.1, 0.95, 0.9, 0.95, 0.9, 0.75, 0.55, 0.4, 0.3, 0.2};

	}

	double umbral_de_coches_del_area(int32_t Dia, double Hora)
	{
		// Capping at 23.999 keeps the index within the table: hour 24 reads entry 23, and a
		// negative hour reads entry 0.
		const int32_t H = int32_t(std::floor(std::min(std::max(Hora, 0.0), 23.999)));
		return (es_fin_de_semana(Dia) ? 6250.0 : 5000.0) * FactorPorHora[H];
	}

	double tasa_de_camiones_del_area(int32_t Dia, double Hora)
	{
		if (Hora >= 22.0 || Hora < 6.0) return 0.8;
		return es_fin_de_semana(Dia) ? 0.4 : 1.0;
	}

	void llegadas_al_area(std::vector<LlegadaAlArea>& Salida, const AreaDeServicio& Area, int32_t Dia)
	{
		Salida.clear();
		const uint64_t S = Area.Clave;
		// Starts at noon of the day before, so vehicles still parked at midnight are included. I =
		// -720 becomes minute 720 of Dia - 1, and hashing that calendar minute yields the same
		// draw as when that day is computed itself.
		for (int32_t I = -720; I < 1440; ++I)
		{
			const int32_t D = I < 0 ? Dia - 1 : Dia;
			const int32_t C = I < 0 ? I + 1440 : I;
			const double H = double(C) / 60.0;
			const uint64_t G = splitmix64((uint64_t(int64_t(D)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(int64_t(C)) << 40) ^ S);
			// Cars need only two hours of lead-in, while trucks use all twelve because they may
			// rest overnight.
			if (I >= -120 && double(G % 10000u) < umbral_de_coches_del_area(D, H))
				Salida.push_back({double(I) * 60.0 + double((G >> 16) % 60u), splitmix64(G ^ 0x7111u), 0});
			// A rate of 1.0 passes about 667 of 10000 values per minute, or some four trucks an
			// hour.
			if (double((G >> 24) % 10000u) < tasa_de_camiones_del_area(D, H) * 666.6666666666666)
				Salida.push_back({double(I) * 60.0 + double((G >> 48) % 60u), splitmix64(G ^ 0xCA2u), 1});
		}
		// Seconds within a minute are random, so a truck may precede the car pushed before it; the
		// planner books places in list order and needs time order.
		std::stable_sort(Salida.begin(), Salida.end(), [](const LlegadaAlArea& A, const LlegadaAlArea& B) { return A.Segundo < B.Segundo; });
	}

	void muestrear_bezier(std::vector<Punto2>& Linea, Punto2 P0, Punto2 P1, Punto2 P2, int32_t N)
	{
		// P0 is not added, so the caller must already have it in Linea; the last step lands on P2.
		for (int32_t I = 1; I <= N; ++I)
		{
			const double T = double(I) / double(N), U = 1.0 - T;
			Linea.push_back({U * U * P0.X + 2.0 * U * T * P1.X + T * T * P2.X, U * U * P0.Y + 2.0 * U * T * P1.Y + T * T * P2.Y});
		}
	}

	void trazar_entrada_al_area(std::vector<Punto2>& Linea, const AreaDeServicio& Area, double Lateral)
	{
		const Punto2 Desde{140000.0, Lateral};
		Linea.push_back(Desde);
		muestrear_bezier(Linea, Desde, {158000.0, Lateral}, {170000.0, Area.SemiAncho + 42000.0}, 8);
	}

	void trazar_hasta_parada(std::vector<Punto2>& Linea, const AreaDeServicio& Area, double X, double Lateral)
	{
		const double Y = Area.SemiAncho + CarrilDeEntrada;
		Linea.clear();
		Linea.push_back({-170000.0, Y});
		const Punto2 Recta{X - 56000.0, Y};
		Linea.push_back(Recta);
		muestrear_bezier(Linea, Recta, {X - 44000.0, Y}, {X - 34000.0, Lateral}, 8);
	}

	void PlanDeMarcha::AnadirEntradaAlArea(const AreaDeServicio& Area, const Punto2& Desde, double VelocidadInicial)
	{
		std::vector<Punto2> Linea{Desde};
		trazar_entrada_al_area(Linea, Area, Area.SemiAncho + CarrilDeEntrada);
		AnadirRecorrido(std::move(Linea), VelocidadInicial, 8.3, 8.3, 1.5, 0);
	}
}
