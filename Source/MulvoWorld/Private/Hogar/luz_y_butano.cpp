/*
 * Simulates a household's gas and electricity and computes how strongly a technology is pushed on
 * a given day. Gas is used up day by day from the bottle in use and then from the spares, while
 * the bill adds up its days in whole units. The push is a level drawn from the seed, plus what
 * past decisions add, so the same inputs give the same result.
 */
#include "Hogar/luz_y_butano.h"

#include "Calendario/reloj.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	int32_t butano_del_dia(int32_t Dia) { return estacion_fria(Dia) ? 650 : 450; }

	// The range takes in Desde and leaves out Hasta. A day only partly covered counts as a day
	// without: with 200 left, no spare and 450 needed, the 200 are used and the count goes up by
	// one.
	int32_t gastar_butano(int32_t& EnUso, int32_t& Repuesto, int32_t Desde, int32_t Hasta)
	{
		int32_t SinButano = 0;
		for (int32_t I = Desde; I < Hasta; ++I)
		{
			// With both bottles empty every day left goes without.
			if (EnUso <= 0 && Repuesto <= 0) return SinButano + (Hasta - I);
			int32_t Falta = butano_del_dia(I);
			while (Falta > 0)
			{
				const int32_t Toma = std::min(Falta, std::max(EnUso, 0));
				EnUso -= Toma;
				Falta -= Toma;
				if (Falta <= 0) break;
				if (Repuesto <= 0)
				{
					++SinButano;
					break;
				}
				--Repuesto;
				EnUso = GramosDeBombona;
			}
		}
		return SinButano;
	}

	bool pasa_el_butanero(int32_t Dia, double Minuto)
	{
		const int32_t S = dia_de_la_semana(Dia);
		return Dia >= 0 && (S == 1 || S == 4) && Minuto >= 660.0;
	}

	bool hace_falta_bombona(int32_t EnUso, int32_t Repuesto)
	{
		// Asks for a bottle when no spare is left, or when the last spare remains and the one in
		// use is under a third full.
		return Repuesto <= 0 || (Repuesto == 1 && int64_t(EnUso) * 3 < GramosDeBombona);
	}

	FacturaDeLuz factura_de_luz(int32_t Desde, int32_t Hasta)
	{
		FacturaDeLuz F;
		F.Desde = Desde, F.Hasta = Hasta;
		for (int32_t D = Desde; D < Hasta; ++D) F.Wh += estacion_fria(D) ? 9000 : 7000;
		F.CosteDeEnergia = F.Wh * 1900 / 1000;
		// The energy cost already contains its tax, so this extracts it and Total does not add it
		// again. Thirty cold days give 270000 Wh, a cost of 513000 and a tax of 70759 within it.
		F.IvaDeEnergia = F.CosteDeEnergia - F.CosteDeEnergia * 1000 / 1160;
		F.TerminoFijo = int64_t(Hasta - Desde) * 150000 / DiasDeFactura;
		F.IvaDelTermino = F.TerminoFijo * 160 / 1000;
		F.Total = F.CosteDeEnergia + F.TerminoFijo + F.IvaDelTermino;
		return F;
	}

	// Adding 99 rounds up: 1100 Wh cost 2090, which becomes 21.
	int64_t pesetas_de_carga_en_casa(int64_t Wh) { return (Wh * 1900 / 1000 + 99) / 100; }

	double empuje_de_base(uint64_t SemillaDelCurso, uint8_t Tipo, int32_t Dia)
	{
		const double Y = ano_fraccionario_de_la_partida(Dia);
		const double Ano = std::floor(Y), F = Y - Ano;
		const uint64_t S = SemillaDelCurso ^ (uint64_t(Tipo) * 0x9E3779B97F4A7C15ull);
		const double Nivel = double(splitmix64(S ^ 32333u) % 1001) * 0.001 + 0.4;
		const auto vaiven = [S](int64_t Z) { return double(splitmix64(S ^ (uint64_t(Z) * 0xD1B54A32D192ED03ull) ^ 44512u) % 1001) * 0.0003 - 0.15; };
		const int64_t A = int64_t(Ano);
		// Blends this year's level into the next one's by the fraction of the year gone, so the
		// value does not jump at New Year.
		return std::clamp((Nivel + vaiven(A)) * (1.0 - F) + (Nivel + vaiven(A + 1)) * F, 0.0, 2.0);
	}

	double empuje_de_tecnologia(uint64_t SemillaDelCurso, const std::vector<DecisionDelCurso>& Decisiones, uint8_t Tipo, int32_t Dia)
	{
		double Suma = 0.0;
		for (const DecisionDelCurso& H : Decisiones)
		{
			if (H.Valor != 7 || H.Dia > Dia || H.Id >= 9) continue;
			const uint8_t C = uint8_t(H.Id);
			// A decision weighs fully on its own type and half as much on another type within 5 to
			// 8.
			const double Peso = C == Tipo ? 0.12 : (C >= 5 && C <= 8 && Tipo >= 5 && Tipo <= 8) ? 0.06 : 0.0;
			if (Peso <= 0.0) continue;
			const double T = double(Dia - H.Dia);
			// The effect grows evenly for 730 days and then fades: a weight of 0.12 gives 0.06
			// after 365 days.
			Suma += Peso * std::min(T / 730.0, 1.0) * std::exp(-std::max(T - 730.0, 0.0) / 3650.0);
		}
		return std::clamp(empuje_de_base(SemillaDelCurso, Tipo, Dia) + std::min(Suma, 0.9), 0.0, 2.0);
	}
}
