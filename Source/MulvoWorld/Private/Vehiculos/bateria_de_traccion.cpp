/*
 * Charges, ages and prices traction batteries, with chemistry, maker and charger data in fixed
 * tables. State is saved as seven integers that bateria_guardada and guardar_bateria turn into a
 * BateriaDeTraccion and back; paso_de_carga and envejecer_un_dia change it in between. Salud and
 * Memoria count in thousandths, so a Salud of 1000 is full health.
 */
#include "Vehiculos/bateria_de_traccion.h"

#include "Calendario/reloj.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	// clang-format off
	const std::array<FichaDeQuimica, 6> fichas_de_quimica = {{
		{0, "plomo-acido",         35,  400, 50,  3, 900, false,  15000, 1859, 1900, 5},
		{1, "niquel-cadmio",       50, 1500, 30, 10, 600, true,   60000, 1990, 1995, 5},
		{2, "niquel-hidruro",      65, 1000, 25, 20, 500, false,  70000, 1990, 1997, 6},
		{3, "litio NMC",          160, 1500, 20, 20, 400, false, 120000, 1991, 2008, 8},
		{4, "litio ferrofosfato", 120, 3500, 12, 30, 250, false, 100000, 1996, 2010, 8},
		{5, "estado solido",      300, 5000,  8, 40, 150, false, 150000, 2010, 2030, 8},
	}};
	const std::array<FichaDeFabricanteDeBaterias, 6> fabricantes_de_baterias = {{
		{"Acumuladores Levantinos", 0b000011, 1950, 1050,  950,  6},
		{"Baterias Iberica",        0b010111, 1962, 1000, 1000, 10},
		{"Kansai Cell",             0b101100, 1985,  850, 1250, 15},
		{"Rheinakku",               0b101000, 1994,  900, 1150, 12},
		{"Huaxia Power",            0b011000, 1999, 1100,  750, 20},
		{"Celdas del Sur",          0b010000, 2009, 1000,  950, 18},
	}};
	const std::array<FichaDeCargador, 4> fichas_de_cargador = {{
		{0, "enchufe de 10 A", 2, 1900, 1900},
		{1, "wallbox de 7,4 kW", 7, 2006, 2012},
		{2, "carga rapida de 50 kW", 50, 2008, 2014},
		{3, "carga ultrarrapida de 150 kW", 150, 2013, 2019},
	}};
	// clang-format on

	BateriaDeTraccion bateria_guardada(const int32_t (&G)[7])
	{
		BateriaDeTraccion B;
		// Chemistry and maker serve as table indexes, so stray saved values are pulled into 0 to
		// 5.
		B.Quimica = uint8_t(std::clamp(G[0], 0, 5));
		B.Fabricante = uint8_t(std::clamp(G[1], 0, 5));
		B.CapacidadWh = G[2];
		B.Salud = double(G[3]) * 0.1;
		B.Memoria = double(G[4]) * 0.1;
		B.Ciclos = double(G[5]) * 0.001;
		return B;
	}

	void guardar_bateria(int32_t (&G)[7], const BateriaDeTraccion& B)
	{
		G[0] = B.Quimica, G[1] = B.Fabricante, G[2] = B.CapacidadWh;
		G[3] = int32_t(B.Salud * 10.0), G[4] = int32_t(B.Memoria * 10.0), G[5] = int32_t(B.Ciclos * 1000.0);
	}

	int32_t capacidad_efectiva(const int32_t (&G)[7])
	{
		// The saved figures are tenths of a thousandth: health 9000, memory 500 and 12000 Wh give
		// 0.000095 * 108000000, about 10260 Wh.
		const double E = (1e-4 - double(G[4]) * 1e-8) * (double(G[3]) * double(G[2]));
		return std::max(int32_t(E), 1);
	}

	double factor_de_desgaste(uint8_t Fabricante, double Empuje, int32_t Dia)
	{
		const FichaDeFabricanteDeBaterias& F = fabricantes_de_baterias[std::min<size_t>(Fabricante, 5)];
		const double Anos = ano_fraccionario_de_la_partida(Dia) - double(std::max(F.Fundacion, 1996));
		// With Empuje 1, Mejora 10 and Desgaste 1000, ten years give 0.99 to the tenth power,
		// about 0.90.
		return std::max(0.6, std::pow(1.0 - Empuje * double(F.Mejora) * 0.001, std::max(Anos, 0.0)) * double(F.Desgaste) * 0.001);
	}

	PasoDeCarga paso_de_carga(BateriaDeTraccion& B, int64_t Carga, int64_t E, int64_t Minutos, double KwDelCargador, int64_t Limite, double Desgaste)
	{
		PasoDeCarga P;
		const FichaDeQuimica& Q = fichas_de_quimica[std::min<size_t>(B.Quimica, 5)];
		const int64_t Falta = E - Carga;
		if (Falta <= 0) return P;
		// RitmoComodo is in tenths of the capacity per hour, and up to twice that rate is
		// accepted: 5 with 40000 Wh allows 40 kW.
		double Kw = std::min(KwDelCargador, double(Q.RitmoComodo) * 0.0002 * double(B.CapacidadWh));
		const double Soc = double(Carga) / double(std::max<int64_t>(E, 1));
		// Power tapers over the last fifth: half at 90 %, a tenth from 98 % on.
		if (Soc > 0.8) Kw *= std::max((1.0 - Soc) * 5.0, 0.1);
		P.Potencia = Kw;
		// A kilowatt for one minute is 16.67 Wh, so 30 minutes at 7 kW add 3500. A negative Limite
		// means no limit.
		int64_t Anadido = std::min(Falta, int64_t(double(Minutos) * Kw * 16.666666666666668));
		if (Limite >= 0) Anadido = std::min(Anadido, Limite);
		if (Anadido <= 0) return P;
		P.Anadido = Anadido;
		// Topping up from 90 % or more doesn't count as a finished charge.
		P.Terminada = Carga * 10 < E * 9 && Carga + Anadido >= E;
		if (B.CapacidadWh > 0)
		{
			const double Parte = double(Anadido) / double(B.CapacidadWh);
			B.Ciclos += Parte;
			const double Exceso = std::max(Kw * 1000.0 / double(B.CapacidadWh) - double(Q.RitmoComodo) * 0.1, 0.0);
			// Without excess rate and at Desgaste 1, running through the rated Ciclos costs 200 of
			// the 1000 points of health.
			B.Salud = std::max(B.Salud - (Exceso * double(Q.Estres) * 0.004 + 1.0) * Desgaste * 200.0 / double(Q.Ciclos) * Parte, 0.0);
			if (Q.Memoria)
			{
				if (Soc < 0.1) B.Memoria = 0.0;
				else if (Soc > 0.4) B.Memoria = std::min(B.Memoria + 4.0, 150.0);
			}
		}
		return P;
	}

	void envejecer_un_dia(BateriaDeTraccion& B, int32_t Dia, double Desgaste)
	{
		const FichaDeQuimica& Q = fichas_de_quimica[std::min<size_t>(B.Quimica, 5)];
		const double K = estacion_fria(Dia) ? 1.0 : std::pow(2.0, 0.1);
		B.Salud = std::max(B.Salud - K * Desgaste * (double(Q.PerdidaAnual) / 365.25), 0.0);
	}

	int32_t precio_de_bateria_nueva(uint8_t Quimica, uint8_t Fabricante, int32_t CapacidadWh, double Empuje, int32_t Dia, int32_t DiaDeMercado)
	{
		const FichaDeQuimica& Q = fichas_de_quimica[std::min<size_t>(Quimica, 5)];
		const FichaDeFabricanteDeBaterias& F = fabricantes_de_baterias[std::min<size_t>(Fabricante, 5)];
		// From the market day on, the price falls by 8 % a year at Empuje 1, down to a quarter of
		// the table's figure.
		const double PorKwh =
		    double(Q.PrecioPorKwh) * std::max(0.25, std::pow(1.0 - Empuje * 0.08, double(Dia - DiaDeMercado) / 365.25));
		// At 60000 per kWh and Precio 1000, 12000 Wh cost 720000 plus the fixed 40000.
		return int32_t(PorKwh * double(F.Precio) / 1000.0 * double(CapacidadWh) * 0.001) + 40000;
	}

	// The rate is 3800 hundredths of a peseta per kWh, rounded up: 10 Wh cost 1 peseta, 1000 Wh
	// cost 38. The inverse rounds down, so the energy it returns doesn't cost more than the money
	// given.
	int64_t pesetas_de_carga_rapida(int64_t Wh) { return (Wh * 3800 / 1000 + 99) / 100; }
	int64_t wh_de_carga_rapida(int64_t Pesetas) { return Pesetas * 100000 / 3800; }
}
