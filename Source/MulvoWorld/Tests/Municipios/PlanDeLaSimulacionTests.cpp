#include "Municipios/plan_de_la_simulacion.h"

#include "Municipios/grupos_de_personas.h"
#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

using namespace mulvo::escena;

namespace
{
	uint64_t par(int64_t A, int64_t B) { return (uint64_t(A) << 32) | uint64_t(uint32_t(uint64_t(B))); }

	// The plan's order is by key, and plots of equal key stay in visiting order (x, then y).
	// Returns how many neighbours in the plan share their key.
	int32_t comprobar_orden(const PlanMunicipal& P, const std::function<double(const SolarDelPlan&)>& Clave)
	{
		int32_t Empates = 0;
		for (size_t I = 1; I < P.Solares.size(); ++I)
		{
			const SolarDelPlan &A = P.Solares[I - 1], &B = P.Solares[I];
			EXPECT_LE(Clave(A), Clave(B)) << I;
			if (Clave(A) != Clave(B)) continue;
			++Empates;
			EXPECT_TRUE(A.X < B.X || (A.X == B.X && A.Y < B.Y)) << I;
		}
		int64_t Suma = 0;
		for (const SolarDelPlan& S : P.Solares) Suma += S.Capacidad;
		EXPECT_EQ(P.CapacidadTotal, Suma);
		return Empates;
	}

	double clave_de_pueblo(const Municipio& M, const SolarDelPlan& S)
	{
		return double(std::max(std::abs(S.X), std::abs(S.Y)) * 1000 + int64_t(splitmix64(clave_de_municipio(M) ^ par(S.X, S.Y)) % 300) * 3);
	}

	MarcaDeLugar aldea(int64_t CX, int64_t CY, int64_t X, int64_t Y, int64_t Extension)
	{
		MarcaDeLugar A;
		A.Municipio = {CX + (int64_t(1) << 40), CY + (int64_t(1) << 40), CX, CY, 0, 0, 7, "El pueblo", 0};
		A.X = X;
		A.Y = Y;
		A.Extension = Extension;
		return A;
	}
}

TEST(PlanDeLaSimulacionTest, TaggedMixAndGroups)
{
	EXPECT_EQ(mezcla_etiquetada(0x5A4F4E4100000001ULL, SemillaDelPlan, 12345, 7), 0x15fbf999b26f51c8ULL);
	EXPECT_EQ(mezcla_etiquetada(0x4544494600000001ULL, SemillaDelPlan, 0, 0), 0xee32554d2c1db55bULL);

	std::vector<GrupoDePersonas> G;
	repartir_en_grupos(G, SemillaDelPlan, 6520, -6720, 88, 0, 2);
	std::vector<int64_t> Tamanos;
	for (const GrupoDePersonas& P : G) Tamanos.push_back(P.Personas);
	EXPECT_EQ(Tamanos, (std::vector<int64_t>{8, 10, 12, 7, 7, 7, 8, 14, 7, 8}));
	EXPECT_EQ(G[0], (GrupoDePersonas{0xf12772c663c48b27ULL, 8, 26, 0, 3}));
	EXPECT_EQ(G.back().Indice, 21u);
	// Fewer people than the smallest group make one group of them all; none make none.
	repartir_en_grupos(G, 1, 0, 0, 5, 2, 0);
	ASSERT_EQ(G.size(), 1u);
	EXPECT_EQ(G[0].Personas, 5);
	repartir_en_grupos(G, 1, 0, 0, 0, 2, 0);
	EXPECT_TRUE(G.empty());
}

TEST(PlanDeLaSimulacionTest, RoadCrossingAPlot)
{
	// Node centres lie 500 m into their km squares; a comarcal adds 4,000 of width.
	const TramoDeCarretera Este{0, 0, 10, 0, 2, 0}, Norte{3, 0, 3, 10, 2, 0}, Diagonal{0, 0, 10, 10, 2, 0};
	struct Caso { const TramoDeCarretera* T; double X, Y; bool Cruza; };
	const Caso Casos[] = {
		{&Este, 3050000, 550000, true},    {&Este, 3050000, 554000, true},    {&Este, 3050000, 554001, false},
		{&Este, 11000000, 500000, false},  {&Norte, 3550000, 5000000, true},  {&Norte, 3560000, 5000000, false},
		{&Diagonal, 3050000, 3050000, true}, {&Diagonal, 3200000, 2900000, false},
	};
	for (const Caso& C : Casos) EXPECT_EQ(C.T->CruzaCuadrado(C.X, C.Y, 50000.0, 4000.0), C.Cruza) << C.X << "," << C.Y;
	// A square of half side 1000 on the link from node (0, 0) to node (2, 0), and one far north of it.
	const TramoDeCarretera Corto{0, 0, 2, 0, 2, 0};
	EXPECT_TRUE(Corto.CruzaCuadrado(1500000, 500000, 1000, 0));
	EXPECT_FALSE(Corto.CruzaCuadrado(1500000, 5000000, 1000, 0));
	EXPECT_EQ(ensanche_de_tramo(Este), 4000.0);
}

TEST(PlanDeLaSimulacionTest, SmallTownPlan)
{
	const Municipio M = *municipio_de_zona(29, 28);
	ASSERT_EQ(M.Clase, 0);
	ASSERT_EQ(M.Radio, 2);
	PlanMunicipal P;
	plan_de_la_simulacion(P, M);
	ASSERT_FALSE(P.Solares.empty());
	EXPECT_LE(P.Solares.size(), 25u);
	for (const SolarDelPlan& S : P.Solares)
	{
		EXPECT_TRUE(S.Clase == 3 || S.Clase == 4) << S.X << "," << S.Y;
		EXPECT_GE(S.Niveles, 1);
		EXPECT_LE(S.Niveles, 4);
		EXPECT_GT(S.Capacidad, 0);
	}
	comprobar_orden(P, [&](const SolarDelPlan& S) { return clave_de_pueblo(M, S); });
	for (size_t I = 1; I < P.Salidas.size(); ++I) EXPECT_LE(P.Salidas[I - 1].ClaseDeVia, P.Salidas[I].ClaseDeVia);
	PlanMunicipal Otra;
	plan_de_la_simulacion(Otra, M);
	EXPECT_EQ(Otra, P);
}

TEST(PlanDeLaSimulacionTest, CityPlanOnTheCoast)
{
	const Municipio M = *municipio_de_zona(15, 25);
	ASSERT_EQ(M.Clase, 3);
	PlanMunicipal P;
	plan_de_la_simulacion(P, M);
	EXPECT_LT(P.Solares.size(), size_t(53 * 53)); // part of the town lies in the sea
	int32_t Industriales = 0, Costeras = 0, Fijas = 0;
	for (const SolarDelPlan& S : P.Solares)
	{
		if (S.Clase == 2)
		{
			++Industriales;
			EXPECT_GT(2 * std::max(std::abs(S.X), std::abs(S.Y)), M.Radio);
			EXPECT_EQ(S.Capacidad, 0);
			EXPECT_LE(S.Niveles, 2);
		}
		Costeras += S.Costera;
		Fijas += S.Fija;
	}
	EXPECT_GT(Industriales, 0);
	EXPECT_GT(Costeras, 0);
	EXPECT_GT(comprobar_orden(P, [&](const SolarDelPlan& S) { return clave_de_pueblo(M, S); }), 0);
	// A road leaving the town crosses the plots on its way out.
	if (!P.Salidas.empty()) { EXPECT_GT(Fijas, 0); }
}

TEST(PlanDeLaSimulacionTest, HomeVillagePlan)
{
	// A village point 250 m into cell (652, 672) with a 150 m core.
	const MarcaDeLugar A = aldea(652, 672, 652250000, 672250000, 150000);
	const PlanMunicipal P = plan_municipal_de(A, {});
	EXPECT_TRUE(P.Salidas.empty());
	ASSERT_FALSE(P.Solares.empty());
	EXPECT_LT(P.Solares.size(), 225u);
	const std::vector<TramoDeCarretera> Tramos = carreteras_de_la_aldea(A);
	for (const SolarDelPlan& S : P.Solares)
	{
		// No plot within the core and 20 m around it.
		const double X0 = 652000000.0 + S.X * 100000.0, Y0 = 672000000.0 + S.Y * 100000.0;
		const double DX = 652250000.0 - std::clamp(652250000.0, X0, X0 + 100000.0), DY = 672250000.0 - std::clamp(672250000.0, Y0, Y0 + 100000.0);
		EXPECT_GE(std::hypot(DX, DY), 170000.0);
		EXPECT_EQ(S.Niveles, 6);
		EXPECT_EQ(S.Capacidad % 6, 0);
		EXPECT_GE(S.Capacidad, 24);
		if (std::max(std::abs(S.X), std::abs(S.Y)) > 3) { EXPECT_EQ(S.Clase, 1); }
		EXPECT_EQ(S, solar_de_la_aldea(A, S.X, S.Y, Tramos));
	}
	const uint64_t K = clave_de_municipio(A.Municipio);
	comprobar_orden(P, [&](const SolarDelPlan& S) {
		return double(splitmix64(K ^ par(S.X, S.Y)) % 60000) + std::hypot(652250000.0 - (652050000.0 + S.X * 100000.0), 672250000.0 - (672050000.0 + S.Y * 100000.0));
	});
	// An exclusion square clears the plots it reaches (centre within half side + 50 m).
	const PlanMunicipal Q = plan_municipal_de(A, {{652650000, 672650000, 20000}});
	EXPECT_EQ(Q.Solares.size(), P.Solares.size() - 1);
	for (const SolarDelPlan& S : Q.Solares) EXPECT_FALSE(S.X == 6 && S.Y == 6);
}
