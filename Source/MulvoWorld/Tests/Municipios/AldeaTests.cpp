/*
 * Checks that a village's growth, worked out from a seed, a list of plots and a month, keeps to
 * its rules. Two helpers build the input: a place mark that carries the seed, and plots sorted
 * outwards from the core. The tests first take the stages apart (start months, building levels,
 * services) and then the whole state, whose totals are recounted plot by plot. Plots and results
 * are matched by index, so the order of the list matters throughout.
 */
#include "Geo/azar.h"
#include "Aldea/estado_de_la_aldea.h"
#include "Municipios/servicios_municipales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	MarcaDeLugar Aldea(uint64_t Semilla)
	{
		MarcaDeLugar A;
		A.Municipio.NodoX = 3;
		A.Municipio.NodoY = -2;
		A.Municipio.ZonaX = 3 + (int64_t(1) << 40);
		A.Municipio.ZonaY = -2 + (int64_t(1) << 40);
		A.Municipio.Radio = 7;
		A.Municipio.Nombre = "El pueblo";
		A.X = 3400000;
		A.Y = -1600000;
		A.Extension = 120000;
		A.Valor = Semilla;
		return A;
	}

	// Plots of 100 m around the village core, nearest first, a road across at y = 3.
	std::vector<SolarDelPlan> SolaresDeLaAldea(uint64_t Semilla)
	{
		std::vector<std::pair<double, SolarDelPlan>> Orden;
		for (int16_t X = -7; X <= 7; ++X)
		{
			for (int16_t Y = -7; Y <= 7; ++Y)
			{
				if (std::abs(X) <= 1 && std::abs(Y) <= 1) continue;
				// The casts to uint16_t stop a negative coordinate from spreading its sign bits: X
				// = -1 fills bits 16 to 31 and nothing above. X and Y stay in separate fields, so
				// no two plots of a seed feed mezcla64 the same value.
				const uint64_t H = mezcla64(Semilla ^ (uint64_t(uint16_t(X)) << 16) ^ uint16_t(Y));
				SolarDelPlan S;
				S.X = X;
				S.Y = Y;
				S.Clase = (std::max(std::abs(X), std::abs(Y)) > 3 || H % 3 == 0) ? 1 : 0;
				// A multiple of the six levels: 6 x (4 to 10) gives 24 to 60.
				S.Capacidad = 6 * int32_t(4 + H % 7);
				S.Niveles = 6;
				S.Fija = Y == 3 ? 1 : 0;
				// The hash adds less than 0.6 of a plot to the distance, so near neighbours can
				// swap: (2, 0) scores 200,000 to 259,999 and may fall behind (2, 1), which starts
				// at 223,606, but stays ahead of (3, 0) at 300,000.
				Orden.push_back({std::hypot(double(X), double(Y)) * 100000 + double(H % 60000), S});
			}
		}
		std::stable_sort(Orden.begin(), Orden.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
		std::vector<SolarDelPlan> R;
		for (const auto& O : Orden) R.push_back(O.second);
		return R;
	}
}

TEST(AldeaTest, MonthZeroAndBeforeTheFirstStreets)
{
	const MarcaDeLugar A = Aldea(77);
	const std::vector<SolarDelPlan> Solares = SolaresDeLaAldea(77);
	// All three months lie before 18, the earliest first start that the calendar test accepts, so
	// the count must equal a blank one.
	for (const int32_t Mes : {0, 10, 17})
	{
		EstadoMunicipio E;
		RecuentoDeLaAldea R;
		R.Derribos = 99;   // overwritten
		estado_de_la_aldea(E, A, Solares, Mes, &R);
		EXPECT_EQ(E.Paso, Mes);
		EXPECT_EQ(R, RecuentoDeLaAldea{});
		EXPECT_EQ(E.Viviendas, 0);
		EXPECT_EQ(E.Poblacion, 0.0);
		EXPECT_TRUE(E.Obras.empty());
		EXPECT_EQ(E.ParcelasClasificadas, int32_t(Solares.size()));
		for (size_t I = 0; I < Solares.size(); ++I)
		{
			ASSERT_EQ(E.EstadoDeParcela[I], Solares[I].Fija ? EstadosDeParcela::Reservada : EstadosDeParcela::SinClasificar);
			ASSERT_EQ(E.Ocupacion[I], 0);
		}
		// The council part stays at its defaults.
		EXPECT_EQ(E.Politica, PoliticaMunicipal{});
		EXPECT_EQ(E.Politica.Gobierno, 2);
	}
}

TEST(AldeaTest, PlotsStartOneAfterAnother)
{
	for (uint64_t Semilla = 0; Semilla < 20; ++Semilla)
	{
		const std::vector<SolarDelPlan> Solares = SolaresDeLaAldea(Semilla);
		std::vector<int32_t> Inicios;
		calendario_de_la_aldea(Inicios, Aldea(Semilla), Solares);
		ASSERT_EQ(Inicios.size(), Solares.size());
		int32_t Anterior = -1;
		for (size_t I = 0; I < Solares.size(); ++I)
		{
			// Fixed plots have no start month. Skipping them leaves Anterior as it was, so each
			// gap runs from the last free plot.
			if (Solares[I].Fija)
			{
				ASSERT_EQ(Inicios[I], -1);
				continue;
			}
			if (Anterior < 0)
			{
				ASSERT_GE(Inicios[I], 18);
				ASSERT_LE(Inicios[I], 24);
			}
			else
			{
				ASSERT_GE(Inicios[I] - Anterior, 3);   // at least 9 x 0.7 months of a boom
				// 72 x 1.3 x 3 + 1 is 281.8: a gap of 281 months passes, 282 fails.
				ASSERT_LE(Inicios[I] - Anterior, 72 * 1.3 * 3 + 1);
			}
			Anterior = Inicios[I];
		}
	}
}

TEST(AldeaTest, BuildingLevels)
{
	struct Caso { int32_t Ano; int64_t Anillo; uint64_t H; int32_t Nivel; };
	// In 2030 with H = 2 the ring alone decides: ring 3 gives level 4, ring 2 gives level 5.
	const Caso Casos[] = {{1997, 5, 0, 1}, {2005, 5, 1, 2}, {2006, 5, 0, 2}, {2029, 1, 1, 3}, {2030, 3, 2, 4}, {2030, 2, 2, 5}, {2059, 2, 3, 3}, {2060, 5, 2, 5}, {2060, 1, 5, 6}};
	for (const Caso& C : Casos) EXPECT_EQ(nivel_de_edificacion(C.Ano, C.Anillo, C.H), C.Nivel) << C.Ano << " " << C.Anillo << " " << C.H;
}

TEST(AldeaTest, ServicesComeInTableOrderOnceThePopulationWarrantsThem)
{
	const std::vector<SolarDelPlan> Solares = SolaresDeLaAldea(5);
	std::vector<int32_t> Inicios;
	calendario_de_la_aldea(Inicios, Aldea(5), Solares);
	std::vector<uint8_t> Usos;
	servicios_de_la_aldea(Solares, Inicios, Usos);
	ASSERT_EQ(Usos.size(), Solares.size());
	int32_t Siguiente = 0;
	bool PrimeraConInicio = true;
	for (size_t I = 0; I < Solares.size(); ++I)
	{
		if (Inicios[I] < 0)
		{
			ASSERT_EQ(Usos[I], UsoVivienda);
			continue;
		}
		// The first plot cannot take the surgery: no one lives there yet.
		if (PrimeraConInicio)
		{
			ASSERT_EQ(Usos[I], UsoVivienda);
		}
		PrimeraConInicio = false;
		if (Usos[I] != UsoVivienda)
		{
			// Siguiente moves on only when a service is found, so a service that is skipped,
			// repeated or out of order fails here.
			ASSERT_EQ(Usos[I], UsoPrimerServicio + Siguiente++);
		}
	}
	EXPECT_GE(Siguiente, 3);
}

TEST(AldeaTest, CountsAgreeWithThePlotsAtAnyMonth)
{
	const MarcaDeLugar A = Aldea(31);
	const std::vector<SolarDelPlan> Solares = SolaresDeLaAldea(31);
	RecuentoDeLaAldea Final;
	// Steps of 7 end at month 1799. Each pass starts from fresh objects, so a month's state can't
	// lean on the one before.
	for (int32_t Mes = 0; Mes <= 1800; Mes += 7)
	{
		EstadoMunicipio E;
		RecuentoDeLaAldea R;
		estado_de_la_aldea(E, A, Solares, Mes, &R);
		int32_t Ocupadas = 0, EnCalles = 0, NivelMaximo = 0;
		int64_t Viviendas = 0;
		uint32_t Servicios = 0;
		for (size_t I = 0; I < Solares.size(); ++I)
		{
			// Counted before the occupation check, which would otherwise skip plots that have
			// streets under way but nothing standing.
			EnCalles += E.EstadoDeParcela[I] == EstadosDeParcela::EnUrbanizacion;
			if (E.Ocupacion[I] == 0) continue;
			++Ocupadas;
			if (E.UsoDeParcela[I] == UsoVivienda)
			{
				Viviendas += viviendas_a_nivel(Solares[I], E.Ocupacion[I]);
				NivelMaximo = std::max<int32_t>(NivelMaximo, E.Ocupacion[I]);
			}
			else
			{
				// One bit per service, by its place in the table: the first service sets bit 0,
				// the third bit 2.
				Servicios |= 1u << (E.UsoDeParcela[I] - UsoPrimerServicio);
				ASSERT_EQ(E.Ocupacion[I], ServiciosPublicos[E.UsoDeParcela[I] - UsoPrimerServicio].Nivel);
			}
		}
		ASSERT_EQ(E.ParcelasEdificadas, Ocupadas) << Mes;
		ASSERT_EQ(R.Edificadas, Ocupadas) << Mes;
		ASSERT_EQ(E.Viviendas, Viviendas) << Mes;
		ASSERT_EQ(R.Viviendas, Viviendas);
		ASSERT_EQ(E.Poblacion, double(Viviendas) * 2.668);
		ASSERT_EQ(E.Servicios, Servicios);
		ASSERT_EQ(R.NivelMaximo, NivelMaximo);
		ASSERT_EQ(R.EnObra, int32_t(E.Obras.size()));
		// Every started plot is laying streets, building, standing or waiting.
		ASSERT_EQ(R.Iniciadas, EnCalles + R.EnObra + R.Edificadas + R.Pendientes) << Mes;
		ASSERT_LE(R.Reconstrucciones, R.Derribos);
		for (const ObraMunicipal& O : E.Obras) ASSERT_LT(O.Transcurrido, O.Duracion);
		Final = R;
	}
	// By the end of the century houses have been pulled down and built again.
	EXPECT_GT(Final.Derribos, 0);
	EXPECT_GT(Final.Reconstrucciones, 0);
	EXPECT_GE(Final.ServiciosHechos, 2);
}
