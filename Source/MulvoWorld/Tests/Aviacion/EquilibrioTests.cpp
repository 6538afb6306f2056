#include "Aviacion/equilibrio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	const TipoDeAvion& Tipo(std::string_view Id) { return *modelo_de_avion_por_clave(Id); }

	Configuracion Cargado(const TipoDeAvion& T, int32_t Flaps, bool TrenAbajo)
	{
		Configuracion C;
		C.punto_de_flaps = Flaps;
		C.tren_abajo = TrenAbajo ? 1 : 0;
		C.combustible = std::min(T.CombustibleMaximo, (T.MasaMaxima - T.MasaVacia) / 2);
		C.carga = T.MasaMaxima - T.MasaVacia - C.combustible;
		return C;
	}

	bool Iguales(const std::array<double, 3>& A, const std::array<double, 3>& B) { return A == B; }
}

TEST(EquilibrioTest, TrimsBalanceTheAircraft)
{
	struct Caso { std::string_view Id; int32_t Flaps; bool Tren; double Altitud, Velocidad, Senda; };
	const Caso Casos[] = {{"monomotor_ala_alta", 0, false, 1000, 55, 0},    {"bimotor_piston", 0, false, 1000, 80, 0.03},
	                      {"turbohelice_regional", 2, true, 500, 70, -0.052}, {"pasillo_unico", 0, false, 10668, 230, 0},
	                      {"planeador_biplaza", 0, true, 800, 30, -0.03}};
	for (const Caso& C : Casos)
	{
		const TipoDeAvion& T = Tipo(C.Id);
		Avion A(T);
		const Configuracion Conf = Cargado(T, C.Flaps, C.Tren);
		if (T.Motor == TipoDeMotor::Ninguno)
		{
			// No engine: solve the glide at throttle 0 instead.
			std::array<double, 3> X{0.05, 0, 0};
			const double Gases = 0;
			ASSERT_TRUE(resolver_equilibrio_a_gases_fijos({A, Conf, C.Altitud, C.Velocidad, Gases}, X, {-0.2, -1, -1.2}, {0.6, 1, 1.2}));
			const auto R = detalle_actuaciones::desequilibrio(A, Conf, C.Altitud, C.Velocidad, X[0], X[1], 0, X[2], nullptr);
			for (double V : R) EXPECT_LT(std::abs(V), 1e-6);
			EXPECT_LT(X[2], 0); // a glide descends
			continue;
		}
		const Equilibrio E = equilibrar(A, Conf, C.Altitud, C.Velocidad, C.Senda);
		EXPECT_EQ(E.valido, 1) << C.Id;
		EXPECT_EQ(E.senda, C.Senda);
		EXPECT_GT(E.gases, 0) << C.Id;
		EXPECT_GT(E.coeficiente_de_sustentacion, 0) << C.Id;
		double CL = 0;
		const auto R =
			detalle_actuaciones::desequilibrio(A, Conf, C.Altitud, C.Velocidad, E.incidencia, E.profundidad, E.gases, C.Senda, &CL);
		for (double V : R) EXPECT_LT(std::abs(V), 1e-6) << C.Id;
		EXPECT_EQ(CL, E.coeficiente_de_sustentacion);

		// Already balanced values come back at once, unchanged.
		std::array<double, 3> X{E.incidencia, E.profundidad, E.gases};
		const std::array<double, 3> Antes = X;
		EXPECT_TRUE(resolver_equilibrio({A, Conf, C.Altitud, C.Velocidad, C.Senda}, X, {-0.2, -1, -0.5}, {0.6, 1, 1.5}));
		EXPECT_TRUE(Iguales(X, Antes));
	}
}

TEST(EquilibrioTest, ConfigurationEdges)
{
	const TipoDeAvion& T = Tipo("turbohelice_regional"); // three flap rows
	Avion A(T);
	const auto En = [&](const Configuracion& C) { return detalle_actuaciones::desequilibrio(A, C, 1000, 70, 0.05, 0, 0.5, 0, nullptr); };
	EXPECT_TRUE(Iguales(En(Cargado(T, -3, true)), En(Cargado(T, 0, true))));
	EXPECT_TRUE(Iguales(En(Cargado(T, 9, true)), En(Cargado(T, 2, true))));
	EXPECT_FALSE(Iguales(En(Cargado(T, 1, true)), En(Cargado(T, 2, true))));
	EXPECT_FALSE(Iguales(En(Cargado(T, 0, true)), En(Cargado(T, 0, false))));

	// A fixed gear counts as down whatever the configuration says.
	TipoDeAvion Fijo = T;
	Fijo.TrenRetractil = 0;
	Avion B(Fijo);
	EXPECT_TRUE(Iguales(detalle_actuaciones::desequilibrio(B, Cargado(Fijo, 0, false), 1000, 70, 0.05, 0, 0.5, 0, nullptr),
	                    detalle_actuaciones::desequilibrio(B, Cargado(Fijo, 0, true), 1000, 70, 0.05, 0, 0.5, 0, nullptr)));

	// The weight counts the empty mass with no fuel and no payload: still, level and
	// unpowered, the whole weight is unbalanced along body z.
	Configuracion Vacio;
	const auto R = detalle_actuaciones::desequilibrio(A, Vacio, 1000, 0, 0, 0, 0, 0, nullptr);
	EXPECT_NEAR(R[1], 1, 1e-12);
}

TEST(EquilibrioTest, FailuresKeepTheValuesWhereTheSearchStopped)
{
	// More speed than full power can hold level.
	const TipoDeAvion& T = Tipo("monomotor_ala_alta");
	Avion A(T);
	const Equilibrio E = equilibrar(A, Cargado(T, 0, false), 1000, 90, 0);
	EXPECT_EQ(E.valido, 0);
	EXPECT_GT(E.gases, 1);

	// A glider's imbalance does not depend on the throttle: the Jacobian is singular
	// and the search gives up before its first move.
	const TipoDeAvion& G = Tipo("planeador_biplaza");
	Avion P(G);
	const Configuracion C = Cargado(G, 0, true);
	std::array<double, 3> X{0.05, 0, 0.5};
	const double Altitud = 1000, Velocidad = 30, Senda = 0;
	EXPECT_FALSE(resolver_equilibrio({P, C, Altitud, Velocidad, Senda}, X, {-0.2, -1, -0.5}, {0.6, 1, 1.5}));
	EXPECT_TRUE(Iguales(X, {0.05, 0, 0.5}));
	EXPECT_EQ(equilibrar(P, C, Altitud, Velocidad, Senda).valido, 0);
}

TEST(EquilibrioTest, StallIncidenceMeetsTheMaximumLift)
{
	const TipoDeAvion& T = Tipo("monomotor_ala_alta");
	for (int32_t I = 0; I < T.NumFlaps; ++I)
	{
		const std::array<double, 3> R = angulo_de_holgura(T, T.Flaps[size_t(I)]);
		EXPECT_EQ(R[0], T.CL0 + T.Flaps[size_t(I)].IncCL0);
		EXPECT_EQ(R[2], T.CLMax + T.Flaps[size_t(I)].IncCLMax);
		double Pico = -1e9;
		for (int K = 0; K < 350; ++K) Pico = std::max(Pico, coeficiente_de_sustentacion(R[0], T.CLAlfa, K * 0.002, R[1]));
		EXPECT_NEAR(Pico, R[2], 1e-9) << I;
		EXPECT_EQ(Avion(T).perdida_por_flaps[size_t(I)], R);
	}
	// Out of reach: the answer runs to the top of the interval.
	TipoDeAvion Alto = T;
	Alto.CLMax = 10;
	EXPECT_NEAR(angulo_de_holgura(Alto, Alto.Flaps[0])[1], 0.6, 1e-9);
}
