/*
 * Checks how technologies reach the market in a simulated game. Calibration finds the strength
 * that makes a technology sell around its target year, and the simulation turns that strength,
 * plus the decisions of a course, into a sale day and year. Availability on a given day follows
 * from that sale day. Equal input must repeat exactly, which the tests check by comparing whole
 * results.
 */
#include "Edificios/tecnologias.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;

TEST(TecnologiasTest, LookupById)
{
	EXPECT_EQ(tecnologia_por_id(0), nullptr);
	EXPECT_EQ(tecnologia_por_id(999), nullptr);
	ASSERT_NE(tecnologia_por_id(402), nullptr);
	EXPECT_EQ(tecnologia_por_id(402)->nombre, "karting de alquiler");
	EXPECT_EQ(tecnologias().size(), 47u);
	EXPECT_EQ(tecnologia_por_id(63)->requisito, 62u);
	const RegistroDelCurso Curso{1234, 0, {}};
	// An unknown id gets year 9999 instead of an error, and stays unavailable even on day 100000.
	EXPECT_EQ(ano_de_tecnologia(Curso, 999), 9999);
	EXPECT_FALSE(tecnologia_disponible(Curso, {999}, 100000));
}

TEST(TecnologiasTest, SupportWeights)
{
	struct Caso { uint64_t Dato, T; double Peso; };
	const Caso Casos[] = {{61, 61, 1.0}, {5, 7, 0.5}, {5, 61, 0.5}, {5, 8, 1.0}, {5, 53, 1.0}, {5, 90, 0.0},
		{8, 61, 0.5}, {8, 62, 0.5}, {6, 53, 0.5}, {8, 90, 0.0}, {90, 91, 0.0}, {3, 6, 0.0}};
	for (const Caso& C : Casos) EXPECT_EQ(peso_del_apoyo(C.Dato, C.T), C.Peso) << C.Dato << " " << C.T;
	for (uint64_t I = 0; I < 50; ++I)
	{
		const double R = ruido_de_mercado(I, I * 3, I * 7);
		EXPECT_GE(R, -1.0);
		EXPECT_LE(R, 1.0);
	}
}

TEST(TecnologiasTest, CalibratedToArriveAroundItsYear)
{
	const OpcionesDeMercado Neutras{1.0, 0.0, true};
	for (const uint64_t Id : {90u, 91u, 6u, 402u, 63u})
	{
		const Tecnologia& T = *tecnologia_por_id(Id);
		const double K = calibrar_tecnologia(T);
		EXPECT_GT(K, 0.001);
		EXPECT_LE(K, 2.0);
		const ResultadoDeMercado R = simular_mercado_de_tecnologia(T, K, nullptr, Neutras);
		ASSERT_GE(R.dia_de_venta, 0) << T.nombre;
		EXPECT_LE(R.ano_de_venta, T.ano_objetivo + 0.5) << T.nombre;
		// Without a course the outcome depends on the technology alone.
		EXPECT_EQ(simular_mercado_de_tecnologia(T, K, nullptr, Neutras), R);
		EXPECT_EQ(calibrar_tecnologia(T), K);
	}
	// Far too weak a market never sells before 2061.
	const ResultadoDeMercado Nunca = simular_mercado_de_tecnologia(*tecnologia_por_id(90), 1e-7, nullptr, Neutras);
	// A technology that does not sell is marked by day -1 and year 1e9, so test for these before
	// comparing dates.
	EXPECT_EQ(Nunca.dia_de_venta, -1);
	EXPECT_EQ(Nunca.ano_de_venta, 1e9);
}

TEST(TecnologiasTest, DatesOfAGameAndThePlayersSupport)
{
	const RegistroDelCurso Curso{0x5eed, 0, {}};
	const int32_t Ano = ano_de_tecnologia(Curso, 90);
	EXPECT_GE(Ano, 1990);
	EXPECT_LT(Ano, 2061);
	const ResultadoDeMercado R = mercado_de_tecnologia(*tecnologia_por_id(90), Curso, {1.0, 0.0, false});
	EXPECT_EQ(Ano, int32_t(std::floor(R.ano_de_venta)));
	EXPECT_FALSE(tecnologia_disponible(Curso, {90}, R.dia_de_venta - 1));
	// The sale day itself already counts as available.
	EXPECT_TRUE(tecnologia_disponible(Curso, {90}, R.dia_de_venta));

	// Events of other kinds, or support for unrelated technologies, change nothing.
	RegistroDelCurso Otro = Curso;
	// Kind 7 is support, as in the loop further down; the first entry is of kind 3, the second
	// supports 404.
	Otro.Decisiones = {{10, 0, 3, 61}, {20, 0, 7, 404}};
	EXPECT_EQ(mercado_de_tecnologia(*tecnologia_por_id(90), Otro, {1.0, 0.0, false}), R);
	// Early support for lithium cars brings the wallbox no later.
	const Tecnologia& Wallbox = *tecnologia_por_id(61);
	RegistroDelCurso Apoyo = Curso;
	for (int32_t Dia = 0; Dia < 20 * 365; Dia += 30) Apoyo.Decisiones.push_back({Dia, 0, 7, 8});
	const ResultadoDeMercado Sin = mercado_de_tecnologia(Wallbox, Curso, {1.0, 0.0, false});
	const ResultadoDeMercado Con = mercado_de_tecnologia(Wallbox, Apoyo, {1.0, 0.0, false});
	// Day -1 would pass the second check as an early date, so the first one has to rule it out.
	// With no sale on the plain course there is nothing to compare.
	if (Sin.dia_de_venta >= 0) { EXPECT_GE(Con.dia_de_venta, 0); EXPECT_LE(Con.dia_de_venta, Sin.dia_de_venta); }
}
