/*
 * Turns a year into the money figures the company works with, and an Id into a person's name.
 * Wages and prices start from 1996 amounts, are raised by the price index and end rounded, with
 * the minimum wage as the floor for every trade. Premises are valued from the town's size and a
 * property cycle of boom, fall and recovery. The functions depend only on their arguments and
 * constant tables, so they keep no state and can be called in any order.
 */
#include "Empresas/precios_y_salarios.h"

#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// One entry per year from 1996 to 2026. Adding a year means moving the limit and the
		// starting value in indice_de_precios too.
		constexpr double Indices[31] = {1.0,   1.02,  1.038, 1.067, 1.105, 1.135, 1.18,  1.211, 1.25,  1.292, 1.326,
		                                1.379, 1.398, 1.41,  1.452, 1.486, 1.528, 1.532, 1.517, 1.517, 1.534, 1.551,
		                                1.569, 1.582, 1.575, 1.661, 1.756, 1.811, 1.862, 1.91,  1.948};
		struct FilaDeSalarioMinimo { int32_t Desde; double Importe; };
		// Rows must stay in ascending order, as salario_minimo keeps the last one that fits.
		// Amounts are in pesetas up to the 2000 row and in euros from 2002.
		constexpr FilaDeSalarioMinimo SalariosMinimos[14] = {{1996, 66630}, {2000, 70680}, {2002, 442.2}, {2005, 513.0}, {2010, 633.3},
		                                                   {2017, 707.7}, {2018, 735.9}, {2019, 900.0}, {2020, 950.0}, {2021, 965.0},
		                                                   {2022, 1000.0}, {2023, 1080.0}, {2024, 1134.0}, {2025, 1184.0}};
		constexpr const char* Mujeres[16] = {"Carmen", "Maria", "Pilar", "Ana", "Isabel", "Dolores", "Rosa", "Marta",
		                                     "Laura", "Cristina", "Teresa", "Elena", "Lucia", "Sara", "Beatriz", "Paula"};
		constexpr const char* Hombres[16] = {"Jose", "Antonio", "Manuel", "Francisco", "Juan", "Javier", "Carlos", "David",
		                                     "Miguel", "Luis", "Jorge", "Alberto", "Sergio", "Pedro", "Rafael", "Daniel"};
		constexpr const char* Apellidos[24] = {"Garcia", "Martinez", "Lopez", "Sanchez", "Gonzalez", "Perez", "Rodriguez", "Fernandez",
		                                       "Gomez", "Ruiz", "Hernandez", "Jimenez", "Diaz", "Moreno", "Munoz", "Alvarez",
		                                       "Romero", "Navarro", "Torres", "Dominguez", "Ramos", "Gil", "Serrano", "Molina"};

		// Rounds to the nearest whole, saturating: a price of any year stays a number.
		int64_t redondear(double X) { return redondear_pesetas(X); }
		int32_t a_int32(int64_t X) { return int32_t(std::clamp<int64_t>(X, INT32_MIN, INT32_MAX)); }
	}

	double indice_de_precios(int32_t Anio)
	{
		// Outside the table prices move at a fixed rate, 6 % a year backwards and 2 % forwards:
		// 1995 gives about 0.943.
		if (Anio < 1996) return std::pow(1.06, double(Anio) - 1996.0);
		if (Anio > 2026) return 1.948 * std::pow(1.02, double(Anio) - 2026.0);
		return Indices[Anio - 1996];
	}

	int32_t precio_indexado(int32_t Anio, int32_t Base)
	{
		const double X = indice_de_precios(Anio) * double(Base);
		// Peseta prices go in steps of 5, with 5 as the least: 123 in 1997 is 125.46 and becomes
		// 125.
		if (Anio <= 2001) return a_int32(std::max<int64_t>(5, 5 * redondear(X * 0.2)));
		// From 2002 the steps are 5 euro cents, about 8.32 pesetas each. A base of 100 in 2002 is
		// 118 pesetas, 14 steps, 70 cents, and returns as 116 pesetas.
		const int64_t K = redondear(X * 0.12020242087675646);
		return a_int32(redondear(double(std::max<int64_t>(5, K > INT64_MAX / 5 ? INT64_MAX : 5 * K)) * 1.66386));
	}

	int64_t salario_minimo(int32_t Anio)
	{
		// Starting on the first row gives years before 1996 that row's amount.
		const FilaDeSalarioMinimo* Fila = &SalariosMinimos[0];
		for (const FilaDeSalarioMinimo& F : SalariosMinimos)
			if (F.Desde <= Anio) Fila = &F;
		double Importe = Fila->Desde >= 2002 ? Fila->Importe * 166.386 : Fila->Importe;
		if (Anio > 2025) Importe *= std::pow(1.025, double(Anio) - 2025.0);
		// The factor is 14/12, which spreads fourteen yearly payments over twelve months: 66,630
		// becomes 77,735.
		return redondear(Importe * 1.1666666666666665);
	}

	int64_t salario_de_oficio(uint8_t Oficio, int32_t Anio)
	{
		const int64_t Minimo = salario_minimo(Anio);
		const auto Oficios = oficios_de_empresa();
		if (Oficio >= Oficios.size()) return Minimo;
		const double Base = double(Oficios[Oficio].SalarioBase);
		// Wages gain 0.4 % a year over prices: a base of 200,000 is about 276,000 in 2006.
		return std::max(Minimo, redondear(std::pow(1.004, double(Anio) - 1996.0) * indice_de_precios(Anio) * Base));
	}

	double ciclo_inmobiliario(double Anio, const CicloEconomico& P)
	{
		// With no shift the peak falls in 2007.6 and the trough in 2013.8; the 0.16129 below is 1
		// / 6.2, the years between them. With Auge and Caida at 1 the cycle rises from 1 to 2.05
		// and falls to 1.271. It then grows 4.5 % a year for 15 years and stays flat.
		const double Cima = P.Desfase + 2007.6, Fondo = P.Desfase + 2013.8;
		const double Altura = P.Auge * 1.05, Suelo = (1 - P.Caida * 0.38) * (Altura + 1);
		if (Anio < 1996) return 1;
		if (Anio < Cima) return 1 + Altura * std::pow((Anio - 1996) / (Cima - 1996), 1.4);
		if (Anio < Fondo) return (Altura + 1) + (Suelo - (Altura + 1)) * (Anio - Cima) * 0.161290322580644;
		return Suelo * std::pow(1.045, std::min(Anio - Fondo, 15.0));
	}

	// Doublings above 1,000 inhabitants: 8,000 gives 3, and anything up to 1,000 gives 0.
	double doblajes_de_poblacion(double Poblacion)
	{
		// A population of 0 or less has no logarithm: it counts like a small village.
		const double L = Poblacion > 0 ? std::log2(Poblacion * 0.001) : 0.0;
		return L > 0 ? L : 0.0;
	}

	int64_t valor_de_local(double Poblacion, int32_t Metros, double Anio, const CicloEconomico& Ciclo)
	{
		// Each doubling adds 160 to a base of 450. With 8,000 inhabitants and the cycle at 1 that
		// is 930, and 100 metres are worth 17,169,230.
		const int64_t L = redondear((450 + 160 * doblajes_de_poblacion(Poblacion)) * ciclo_inmobiliario(Anio, Ciclo));
		// In 128 bits: a huge area or town cannot wrap the product.
		const __int128 V = __int128(Metros) * L * 12000 / 65;
		return V > INT64_MAX ? INT64_MAX : V < INT64_MIN ? INT64_MIN : int64_t(V);
	}

	std::string nombre_completo(uint64_t Id, bool Mujer)
	{
		// The name depends only on Id and Mujer, so it can be rebuilt whenever needed; changing
		// the tables or the shifts would rename existing people. The two surnames come from
		// different bits and may coincide.
		const uint64_t H = mezcla64(Id ^ 0x4e4f4d4252ull);
		std::string T = Mujer ? Mujeres[H % 16] : Hombres[H % 16];
		return T + " " + Apellidos[(H >> 8) % 24] + " " + Apellidos[(H >> 20) % 24];
	}

	std::string_view apellido_de_la_tabla(uint64_t I) { return Apellidos[I % 24]; }
}
