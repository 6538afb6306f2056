/*
 * Works out a town hall's opening hours, counters and queue from its population and the date. The
 * wait is a pure function of its inputs, with the variation coming from a hash, so the same town,
 * day and minute repeat the same visit.
 */
#include "Escena/ventanilla_del_ayuntamiento.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		bool verano(int32_t MesDelCalendario, int32_t Dia) { return Dia < 1 || MesDelCalendario == 6 || MesDelCalendario == 7; }
	}

	HorarioDelAyuntamiento horario_del_ayuntamiento(double P, int32_t Mes, int32_t Dia)
	{
		HorarioDelAyuntamiento H;
		if (verano(Mes, Dia))
		{
			H.cierra = 780;
			return H;
		}
		// Minutes of the day: 16:30 to 18:30. Elsewhere a negative abre_jueves means no such
		// session.
		if (P >= 20000.0) H.abre_jueves = 990, H.cierra_jueves = 1110;
		return H;
	}

	bool ayuntamiento_abierto(const HorarioDelAyuntamiento& H, int32_t W, int32_t Minuto)
	{
		// Weekdays count from Monday as 0. The closing minute itself is already closed.
		if (W <= 4 && Minuto >= H.abre && Minuto < H.cierra) return true;
		return W == 3 && H.abre_jueves >= 0 && Minuto >= H.abre_jueves && Minuto < H.cierra_jueves;
	}

	int32_t ventanillas_del_ayuntamiento(double P, int32_t Mes)
	{
		int32_t H = int32_t(std::clamp(1.0 + std::trunc(std::clamp(P, 0.0, 1.0e9) / 20000.0), 1.0, 12.0));
		// 50000 people give three counters, two in these months.
		if (Mes == 6 || Mes == 7) H = std::max(1, (2 * H) / 3);
		return H;
	}

	int32_t espera_en_la_ventanilla(double P, int32_t Mes, int32_t W, int32_t Minuto, int32_t L, uint64_t K)
	{
		const int32_t H = ventanillas_del_ayuntamiento(P, Mes);
		const double Llegadas = Minuto < 600 ? 0.000175 : Minuto < 660 ? 0.000325 : Minuto < 720 ? 0.00035 : Minuto < 780 ? 0.000275 : Minuto < 840 ? 0.00015 : 0.0002;
		const double FactorDia = W == 0 ? 1.25 : W == 4 ? 0.8 : 1.0;
		const bool bVerano = Mes == 6 || Mes == 7;
		const double Servicio = (bVerano ? 0.7 : 1.0) * 7.0 / 60.0;
		// Load per counter, from hourly arrivals and service time in hours.
		const double Rho = P * Llegadas * FactorDia * Servicio / double(H);
		double Espera = double(L);
		// A multi-server queue estimate, varied by 0.70 to 1.30. For 19000 people, one counter and
		// an ordinary 11:30, the load is 0.776 and the wait 17 to 31 minutes. From 0.98 up the
		// wait is all the time left, L.
		if (Rho < 0.98)
			Espera = std::pow(Rho, std::sqrt(2.0 * H + 2.0) - 1.0) * 7.0 / ((1.0 - Rho) * double(H)) * (0.70 + double(K % 61) * 0.01);
		return int32_t(std::min<int64_t>(std::max(L, 0), std::max<int64_t>(std::lround(Espera), 0)));
	}

	uint64_t azar_de_la_espera(uint64_t Clave, int32_t Dia, int32_t Minuto) { return splitmix64(Clave ^ uint64_t(int64_t(Dia) * 1440 + Minuto)); }

	int32_t firmas_validas(uint64_t Clave, int32_t Inicio, int32_t Firmas)
	{
		const uint64_t H = splitmix64(Clave ^ 0xF1A5 ^ uint64_t(int64_t(Inicio) * 40503));
		// Between 85 and 95 per cent, fixed by town and start day.
		const double Parte = 0.85 + double(H % 11) * 0.01;
		return int32_t(std::floor(double(std::max(Firmas, 0)) * Parte));
	}

	int32_t firmas_de_los_dias(int32_t PorDia, int32_t Dias) { return PorDia * std::clamp(Dias, 0, 3); }
}
