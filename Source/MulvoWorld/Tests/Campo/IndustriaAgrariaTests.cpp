/*
 * Checks the farm economy figures: yield per hectare, yearly sales, livestock value, the farms'
 * weight against the residents, and progress through a working day. Yields are tested first on
 * single crops, then summed over the plan to confirm the sales total. Technologies are passed as
 * an array of days, one slot per technology, compared with the current day.
 */
#include "Campo/industria_agraria.h"

#include "Campo/cultivos_de_mercado.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// Slot 0 is technology 101, so ids must lie in 101 to 107. Listed ones get day 10, already
	// past on the days tested; -1 stands for not acquired.
	std::array<int32_t, 7> con(std::initializer_list<int32_t> Ids)
	{
		std::array<int32_t, 7> D;
		D.fill(-1);
		for (int32_t Id : Ids) D[size_t(Id - 101)] = 10;
		return D;
	}
}

TEST(IndustriaAgraria, YieldFactorsByYearAndTechnology)
{
	struct Caso
	{
		const char* Nombre;
		// Index into the market crop table: reordering its rows breaks these cases.
		size_t Cultivo;
		int32_t A, B;
		bool T101, T102, T104;
		double Factor;
	};
	const Caso Casos[] = {
		{"wheat, dry year", 0, 150, 600, false, false, false, 0.5},
		{"wheat, dry year, drought-proof seed", 0, 150, 600, false, true, false, 0.625},
		{"wheat, wet year, capped", 0, 500, 600, false, false, false, 1.4},
		{"lettuce, b 1200", 6, 300, 1200, false, false, false, 1.1},
		{"lettuce, b 300", 6, 300, 300, false, false, false, 0.58},
		{"lettuce, b 300, desalination", 6, 300, 300, false, false, true, 1.0},
		{"lettuce, greenhouses double it", 6, 300, 1200, true, false, false, 2.2},
		{"orange, greenhouses do not help trees", 5, 300, 300, true, false, false, 0.58},
	};
	for (const Caso& C : Casos)
	{
		const CultivoDeMercado& K = cultivos_de_mercado()[C.Cultivo];
		EXPECT_NEAR(cosecha_por_hectarea(K, C.A, C.B, C.T101, C.T102, C.T104), C.Factor * K.KgPorHectarea, 1e-9) << C.Nombre;
	}
	// The totals add the crops of the plan: the sales of a year are the sum of price x area x output.
	double Ventas = 0.0;
	for (size_t I = 0; I < 12; ++I)
	{
		const CultivoDeMercado& K = cultivos_de_mercado()[I];
		Ventas += K.Precio * HectareasDelPlanAgrario[I] * cosecha_por_hectarea(K, 150, 300, false, false, false) * 0.01;
	}
	EXPECT_NEAR(industria_agraria(150, 300, con({}), 100, 1000).ventas, Ventas, 1e-6);
}

TEST(IndustriaAgraria, LivestockAndWeightAgainstTheResidents)
{
	// With no residents the weight must be 0, not a division by zero.
	const IndustriaAgraria R = industria_agraria(300, 800, con({}), 100, 0);
	EXPECT_EQ(R.peso_agrario, 0.0);
	EXPECT_NEAR(R.valor_ganadero, 1.2831e9, 1e6);
	const IndustriaAgraria Otra = industria_agraria(500, 1200, con({101, 102, 103, 104}), 9000, 3000);
	// Exact equality: neither the changed year figures nor the technologies may touch the
	// livestock value.
	EXPECT_EQ(Otra.valor_ganadero, R.valor_ganadero);
	EXPECT_NEAR(Otra.peso_agrario, (Otra.valor_ganadero + Otra.valor_de_transformacion) / (3000 * 912500.0), 1e-12);
	// A technology whose day is still ahead does not count.
	std::array<int32_t, 7> Futura = con({});
	// Slot 1 is technology 102, the drought-proof seed, asked about one day early in a dry year,
	// when it would raise the wheat yield.
	Futura[1] = 500;
	EXPECT_EQ(industria_agraria(150, 600, Futura, 499, 10).ventas, industria_agraria(150, 600, con({}), 499, 10).ventas);
}

TEST(IndustriaAgraria, TheWorkingDayBreaksAtMidday)
{
	struct Caso
	{
		double Inicio, Horas, Hora, Hecho;
	};
	// Work stops from 14 to 16: 9 to 14 gives 5 of 8 hours, and 19 adds the last 3. A start at 15
	// counts from 16, and a day of no hours is complete.
	const Caso Casos[] = {
		{9, 8, 14, 5.0 / 8}, {9, 8, 16, 5.0 / 8}, {9, 8, 19, 1.0}, {9, 8, 8, 0.0}, {9, 10, 22, 1.0}, {15, 4, 18, 0.5}, {9, 0, 10, 1.0},
	};
	for (const Caso& C : Casos) EXPECT_NEAR(avance_de_la_jornada({C.Inicio, C.Horas}, C.Hora), C.Hecho, 1e-12) << C.Inicio << " " << C.Hora;
}
