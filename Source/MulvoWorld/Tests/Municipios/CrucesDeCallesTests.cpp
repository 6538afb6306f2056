#include "Municipios/cruces_de_calles.h"

#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"

#include <gtest/gtest.h>

#include <map>

using namespace mulvo::escena;

namespace
{
	Municipio pueblo(int64_t Clase, int64_t Radio)
	{
		Municipio M;
		M.Clase = Clase;
		M.Radio = Radio;
		return M;
	}

	const PiezaDeCalleExiste Todas = [](int64_t, uint8_t, int64_t) { return true; };

	std::map<uint8_t, int32_t> por_tipo(const std::vector<SenalDeCruce>& S)
	{
		std::map<uint8_t, int32_t> N;
		for (const SenalDeCruce& X : S) N[X.Tipo] += 1;
		return N;
	}
}

TEST(SenalesDeCruceTest, LightsGiveWayAndPlatesByRank)
{
	struct Caso
	{
		const char* Que;
		int64_t Clase, Radio, A, B;
		std::map<uint8_t, int32_t> Senales;
	};
	const Caso Casos[] = {
		// Avenue (type 5, rank 4) across a Gran Via (type 5): lights on all four arms.
		{"two avenues", 3, 5, 4, 0, {{2, 4}}},
		// Type-3 avenue (rank 2) and type-1 streets (rank 1): give way on the minor arms.
		{"avenue and street", 2, 6, 2, 0, {{1, 2}}},
		// Equal ranks without lights: the y street gives way.
		{"two plain streets", 3, 5, 2, 2, {{1, 2}}},
		// A pedestrian street (type 0) meets the Gran Via: its plates, and no give-way because the y rank stays -1.
		{"pedestrian arms", 3, 5, 1, 0, {{4, 2}}},
		// A type-7 ring (rank 5) across plain streets: stop signals.
		{"ring and street", 3, 5, -5, 2, {{0, 2}}},
	};
	for (const Caso& C : Casos)
	{
		std::vector<SenalDeCruce> S;
		senales_de_cruce(S, pueblo(C.Clase, C.Radio), C.A, C.B, Todas);
		EXPECT_EQ(por_tipo(S), C.Senales) << C.Que;
	}

	// Lights: phase 1 on the x street, 0 on the y street, each facing its incoming traffic.
	std::vector<SenalDeCruce> S;
	senales_de_cruce(S, pueblo(3, 5), 4, 0, Todas);
	ASSERT_EQ(S.size(), 4u);
	for (const SenalDeCruce& X : S)
	{
		const bool EnX = X.DirY == 0.f;
		EXPECT_EQ(X.Fase, EnX ? 1 : 0);
		EXPECT_EQ(X.Z, 0.f);
	}

	// Give way at (2, 0) of a class-2 town, the first on the arm coming up from the south.
	S.clear();
	senales_de_cruce(S, pueblo(2, 6), 2, 0, Todas);
	ASSERT_EQ(S.size(), 2u);
	EXPECT_FLOAT_EQ(S[0].X, 19510.f);
	EXPECT_FLOAT_EQ(S[0].Y, -1700.f);
	EXPECT_FLOAT_EQ(S[0].DirX, 0.f);
	EXPECT_FLOAT_EQ(S[0].DirY, -1.f);
	EXPECT_EQ(S[0].Fase, 0);

	// Missing arms get nothing; a lone pedestrian arm still gets its plate.
	S.clear();
	senales_de_cruce(S, pueblo(3, 5), 1, 0, [](int64_t Linea, uint8_t O, int64_t M) { return O == 1 && Linea == 1 && M == 0; });
	ASSERT_EQ(S.size(), 1u);
	EXPECT_EQ(S[0].Tipo, 4);
	EXPECT_FLOAT_EQ(S[0].DirY, -1.f);
}

TEST(SenalesDeCruceTest, OneWayArmsCountOnlyWhenFlowingIn)
{
	// Corner (3, 2) of a class-3 town: x street line 2 (type 1) and y street line 3 (type 2,
	// flowing towards -y because 3 mod 4 is 3). Arm 1 (block 2, above the corner) flows in;
	// arm 0 (block 1, below it) carries the traffic away.
	std::vector<SenalDeCruce> S;
	senales_de_cruce(S, pueblo(3, 5), 3, 2, Todas);
	int32_t Placas = 0;
	for (const SenalDeCruce& X : S)
		if (X.Tipo == 3)
		{
			++Placas;
			EXPECT_FLOAT_EQ(X.DirY, -1.f);  // the plate of the arm above the corner, facing the crossing
		}
	EXPECT_EQ(Placas, 1);
	// One-way arm leaving the corner only: nothing at all.
	S.clear();
	senales_de_cruce(S, pueblo(3, 5), 3, 2, [](int64_t Linea, uint8_t O, int64_t M) { return O == 1 && Linea == 3 && M == 1; });
	EXPECT_TRUE(S.empty());
}

TEST(LimitesDeSolarTest, InsetByTheStreetsAndPavement)
{
	LimitesDeSolar L;
	// Class 0: every street is type 1, half-width 380.
	limites_de_solar(L, pueblo(0, 2), 2, -3);
	EXPECT_FLOAT_EQ(L.Oeste, 20600.f);
	EXPECT_FLOAT_EQ(L.Este, 29400.f);
	EXPECT_FLOAT_EQ(L.Sur, -29400.f);
	EXPECT_FLOAT_EQ(L.Norte, -20600.f);
	// Block (0, 0) of a class-3 town: the Gran Via (type 6) to the west, type 0 east and north, type 5 south.
	limites_de_solar(L, pueblo(3, 5), 0, 0);
	EXPECT_FLOAT_EQ(L.Oeste, 1210.f + 220.f);
	EXPECT_FLOAT_EQ(L.Este, 10000.f - 380.f - 220.f);
	EXPECT_FLOAT_EQ(L.Sur, 1400.f + 220.f);
	EXPECT_FLOAT_EQ(L.Norte, 10000.f - 380.f - 220.f);
}

TEST(SitioDelAyuntamientoTest, FirstStandingTownHallPlot)
{
	Municipio M = pueblo(0, 2);
	M.NodoX = 3;
	M.NodoY = -2;
	PlanMunicipal Plan;
	Plan.Solares.resize(3);
	Plan.Solares[1].X = 1;
	Plan.Solares[1].Y = 2;
	Plan.Solares[2].X = -1;
	EstadoMunicipio E;
	E.Ocupacion = {1, 0, 1};
	E.UsoDeParcela = {0, UsoAyuntamiento};
	EXPECT_FALSE(sitio_del_ayuntamiento(M, Plan, E).has_value());  // shorter than the plan
	E.UsoDeParcela = {0, UsoAyuntamiento, UsoAyuntamiento};
	// The first town-hall plot has nothing standing: the next one gives the point.
	const std::optional<PuntoPlano> P = sitio_del_ayuntamiento(M, Plan, E);
	ASSERT_TRUE(P.has_value());
	EXPECT_DOUBLE_EQ(P->X, 3000000.0 + (-10000.0 + 600.0 + 0.275 * 8800.0) * 10.0);
	EXPECT_DOUBLE_EQ(P->Y, -2000000.0 + (9400.0 - 2050.0) * 10.0);
	E.Ocupacion[2] = 0;
	EXPECT_FALSE(sitio_del_ayuntamiento(M, Plan, E).has_value());
}
