/*
 * Simulates a transport line year by year: demand, fares, costs and the decision to open, keep or
 * close it. The yearly update works out the price and the car's share, then treats urban lines,
 * unopened railways and the rest in turn. Its streak counters live in the line and advance on each
 * call, so it has to run once per year and in order. Draws are hashes of a seed and the year,
 * which makes a run repeatable.
 */
#include "Ferrocarril/linea_de_transporte.h"

#include "Geo/splitmix.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	ParametrosDeLinea parametros_de_linea(uint8_t Tipo)
	{
		if (Tipo == 1) return {320, 1100.0, 7.0, 150, 85.0, 36};
		if (Tipo == 2) return {80, 260.0, 0.0, 90, 18.0, 80};
		return {};
	}

	int32_t LineaDeTransporte::MinutosDeViaje() const
	{
		const double V = parametros_de_linea(Tipo).VelocidadKmh;
		const long M = std::lround(LongitudKm / V * 60.0);
		// The trip takes at least 5 minutes before one minute per stop is added: 170 km at 85 km/h
		// with two stops gives 120 + 3 + 2 = 125.
		return int32_t(std::max<long>(M + 3, 5) + long(Paradas.size()));
	}

	int32_t LineaDeTransporte::AnoDeApertura(uint8_t Estado) const
	{
		if (Apertura >= 0 || Estado == 1) return 1996 + Apertura;
		return int32_t(1880 + Id % 60);
	}

	int32_t precio_del_billete(const LineaDeTransporte& Linea) { return precio_del_billete(Linea.Tipo, Linea.LongitudKm); }

	double cuota_por_anos(uint64_t Q, int32_t Anos)
	{
		using geo::splitmix64;
		// A bad year j: its own draw (every year draws its own chance of a setback).
		const auto Reves = [Q](int32_t J) { return double(splitmix64(Q ^ (uint64_t(J) * 40503u) ^ 0xC4151) % 10001) * 0.0002 > 1.86; };
		double Cuota = 0.38;
		for (int32_t I = 0; I < Anos && Cuota < 0.65; ++I)
		{
			double G = double(splitmix64(Q ^ (uint64_t(I) * 40503u) ^ 0x6C1C) % 10001) * 0.0000036 + 0.01;
			// A setback, drawn in about 7% of years, takes 0.05 from its own year's growth and
			// 0.03 from each of the next two.
			for (int32_t J = I; J >= std::max(I - 2, 0); --J)
				if (Reves(J)) G -= J == I ? 0.05 : 0.03;
			// Growth is floored at zero and 0.004 is always added, so the share never falls. A G
			// of 0.03 adds 0.0115.
			Cuota += std::max(G, 0.0) * 0.25 + 0.004;
		}
		return std::min(Cuota, 0.65);
	}

	void LineaDeTransporte::Actualizar(double A, double B, int32_t Y, uint64_t Q, double S)
	{
		using geo::splitmix64;
		const ParametrosDeLinea P = parametros_de_linea(Tipo);
		const double Km = LongitudKm;
		const double Tarifa = double(precio_del_billete(*this));
		const double Cuota = cuota_por_anos(Q, Y);
		const double DelCoche = std::clamp(0.33 - 0.42 * Cuota, 0.04, 0.4);
		if (Tipo == 2)
		{
			en_servicio = A >= 50000.0;
			servicios = en_servicio ? std::clamp(int32_t(A / 1500.0), 48, P.ServiciosMaximos) : 0;
			viajeros = A * 0.24 * DelCoche;
			costes = servicios * Km * P.CostePorKm;
			ingresos = Tarifa * viajeros;
			if (en_servicio && ano_de_inicio < 0) ano_de_inicio = Y;
			return;
		}
		// Demand grows with both populations and falls with distance, but stays within 70% of the
		// smaller one. Km is at least 2, so very short lines do not blow up.
		const double D = std::min(std::pow(std::max(A * B, 0.0), 0.8) * 0.06 * std::pow(std::max(Km, 2.0), -1.8), 0.7 * std::min(A, B));
		const double Base = 0.16 - 0.15 * Cuota;
		if (Tipo == 1 && !tren_abierto)
		{
			// One weak year resets the count, so works are scheduled only after three good years
			// running; opening then comes 6 to 8 years later.
			anos_con_demanda = D * std::clamp(Base, 0.04, 0.2) >= 1200.0 ? anos_con_demanda + 1 : 0;
			if (anos_con_demanda > 2 && InicioDeObras < 0)
			{
				InicioDeObras = Y + 2;
				Apertura = Y + 6 + int32_t(splitmix64(Id ^ 0xB4A) % 3);
			}
			if (Apertura >= 0 && Y >= Apertura) tren_abierto = 1;
			en_servicio = 0;
			servicios = 0;
			viajeros = 0.0;
			return;
		}
		const double Parte = Tipo == 1 ? std::clamp(0.02 * std::log10(std::max(std::min(A, B), 0.0) * 0.0001) + Base, 0.04, 0.2) : DelCoche;
		viajeros = D * Parte * (servicio_garantizado ? 1.6 : 1.0);
		const double Carga = Tipo == 1 ? 0.25 : 0.5;
		int32_t F = int32_t(std::clamp(std::ceil(viajeros * 0.5 / (P.Plazas * Carga)), 0.0, double(P.ServiciosMaximos)));
		if (servicio_garantizado) F = std::max(F, 1);
		costes = std::max(F, 1) * 2.0 * Km * P.CostePorKm;
		ingresos = Tarifa * viajeros;
		double Subvencion = S >= 0.0 ? S : double(splitmix64(Q ^ 0x5B5) % 1001) * 0.0005;
		if (Tipo == 1) Subvencion = std::max(Subvencion, 0.65);
		const bool Viable = F > 0 && (ingresos >= (1.0 - Subvencion) * costes || servicio_garantizado);
		// Each streak clears the other, so they are never both above zero.
		if (Viable) ++anos_viable, anos_no_viable = 0;
		else ++anos_no_viable, anos_viable = 0;

		const int32_t K = servicios;
		if (!en_servicio)
		{
			// In year 0 a viable line starts with its full service, without the gradual growth
			// applied below.
			if (Y == 0 && Viable)
			{
				en_servicio = 1;
				ano_de_inicio = 0;
				servicios = F;
				return;
			}
			if (anos_viable < 1)
			{
				servicios = 0;
				return;
			}
			en_servicio = 1;
			ano_de_inicio = Y + 1;
		}
		else if (anos_no_viable >= 2)
		{
			en_servicio = 0;
			ano_de_inicio = -1;
			servicios = 0;
			return;
		}
		// Service can at most halve or double plus one in a year: from 4 it stays within 2 and 9.
		// A line just opened comes from 0 and therefore starts with exactly 1.
		servicios = std::clamp(F, std::max(K / 2, 1), std::max(2 * K + 1, 1));
	}

	int32_t precio_del_billete(uint8_t Tipo, double Kilometros)
	{
		const ParametrosDeLinea P = parametros_de_linea(Tipo);
		// Fares go in steps of 5, so 137 becomes 135. The result is capped before the cast to int,
		// and the minimum price applies last.
		const double N = std::round(P.PrecioPorKm * Kilometros * 0.2);
		const double Tarifa = std::min(5.0 * N, double(INT32_MAX));
		return std::max(int32_t(std::max(Tarifa, 0.0)), P.PrecioMinimo);
	}
}
