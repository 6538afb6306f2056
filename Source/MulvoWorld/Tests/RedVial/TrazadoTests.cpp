#include "RedVial/pasos_del_trazado.h"
#include "RedVial/trazado_de_calzadas.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using prueba::ConAlturas;
using prueba::ConSemiAncho;
using prueba::Eje;

namespace
{
	TrazadoDeCalzadas Trazar(const std::vector<EjeVia>& Ejes, double RadioUrbano = 0, double Tope = 1e18)
	{
		return trazar_cruces_y_tramos(Ejes, 500, RadioUrbano, Tope);
	}

	// Two axes meeting at the origin at a right angle: one from the west, one to the north.
	std::vector<EjeVia> Codo(int64_t LargoA, int64_t LargoB, int64_t Clase, int64_t AnchoA, int64_t AnchoB)
	{
		return {ConSemiAncho(Eje(-LargoA, 0, 0, 0, Clase), AnchoA), ConSemiAncho(Eje(0, 0, 0, LargoB, Clase), AnchoB)};
	}
}

TEST(TrazadoTest, StraightJoinHasNoArcNorJunction)
{
	const TrazadoDeCalzadas T = Trazar({Eje(-100000, 0, 0, 0, 2), Eje(0, 0, 100000, 1000, 2)});
	EXPECT_TRUE(T.Cruces.empty());
	ASSERT_EQ(T.Tramos.size(), 2u);
	EXPECT_EQ(T.Tramos[0].Puntos, (std::vector<PuntoPlano>{{-100000, 0}, {0, 0}}));
	EXPECT_EQ(T.Tramos[0].Parametros, (std::vector<double>{0, 1}));
	EXPECT_EQ(T.Tramos[1].Eje, 1u);
	EXPECT_EQ(T.Tramos[0].Fin.Radio, 0.0);
}

TEST(TrazadoTest, ComarcalRightAngleBendFillets)
{
	struct Caso { int64_t LargoB; int64_t Ancho; bool Redondeo; double Radio; };
	const Caso Casos[] = {
		{333334, 4000, true, 150000}, {1000000, 22500, true, 150000}, // radius of the class
		{100000, 4000, true, 45000}, {100000, 22500, true, 45000}, // tangent cut to 0.45 of the arm, still 0.3 R
		{90000, 4000, false, 0}, // 40,500 is below 0.3 R: a two-arm junction
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(testing::Message() << C.LargoB << " " << C.Ancho);
		const TrazadoDeCalzadas T = Trazar(Codo(1000000, C.LargoB, 2, C.Ancho, C.Ancho));
		ASSERT_EQ(T.Tramos.size(), 2u);
		const ExtremoDeTramo& Fin = T.Tramos[0].Fin;
		EXPECT_EQ(T.Cruces.empty(), C.Redondeo);
		EXPECT_NEAR(Fin.Radio, C.Radio, 1e-6);
		if (!C.Redondeo)
		{
			ASSERT_EQ(T.Cruces.size(), 1u);
			EXPECT_EQ(T.Cruces[0].Contorno.size(), 18u);
			EXPECT_FALSE(Fin.EnCruce); // a bend, not a junction
			continue;
		}
		EXPECT_NEAR(Fin.Giro, std::numbers::pi / 2, 1e-12); // in eastwards, out northwards: a left turn
		EXPECT_NEAR(Fin.MedioArco, std::numbers::pi / 4 * C.Radio, 1e-6);
		EXPECT_EQ(T.Tramos[1].Inicio.Radio, Fin.Radio);
		// The arc joins the pieces on the circle round (-R, R), and each piece starts on its tangent point.
		const PuntoPlano Centro{-C.Radio, C.Radio};
		const PuntoPlano Medio = T.Tramos[0].Puntos.back();
		EXPECT_EQ(Medio, T.Tramos[1].Puntos.front());
		EXPECT_NEAR(distancia_2d(Medio, Centro), C.Radio, 1e-6);
		EXPECT_NEAR(punto_escalar(T.Tramos[0].DireccionFinal, Medio - Centro), 0.0, 1e-6);
		EXPECT_GT(T.Tramos[0].DireccionFinal.Y, 0.0);
		EXPECT_NEAR(T.Tramos[0].Puntos[1].X, -C.Radio, 1e-6);
		EXPECT_NEAR(T.Tramos[0].Puntos[1].Y, 0.0, 1e-6);
		// The second piece's arc points carry parameter 0; its axis starts on the tangent point.
		const TramoDeCalzada& B = T.Tramos[1];
		const auto Eje = std::find_if(B.Parametros.begin(), B.Parametros.end(), [](double P) { return P > 0.0; });
		ASSERT_NE(Eje, B.Parametros.end());
		const PuntoPlano Tangente = B.Puntos[std::size_t(Eje - B.Parametros.begin())];
		EXPECT_NEAR(Tangente.X, 0.0, 1e-6);
		EXPECT_NEAR(Tangente.Y, C.Radio, 1e-6);
		EXPECT_EQ(T.Tramos[1].DireccionInicial, T.Tramos[0].DireccionFinal);
		for (double P : T.Tramos[1].Parametros) EXPECT_LE(P, 1.0);
		EXPECT_EQ(T.Tramos[1].Parametros.front(), 0.0);
	}
}

TEST(TrazadoTest, BendRadiusByClassAndWidth)
{
	struct Caso { const char* Que; std::vector<EjeVia> Ejes; double RadioUrbano; double Tope; bool Redondeo; double Radio; double Tangente; };
	// A sharp motorway bend (120 degrees of deflection) wants a 692.8 m tangent.
	const std::vector<EjeVia> Cerrada = {Eje(-4000000, 0, 0, 0, 0), Eje(0, 0, -2000000, 3464102, 0)};
	const Caso Casos[] = {
		{"town streets with the urban radius", Codo(20000, 20000, 3, 4500, 4500), 9000, 1e18, true, 9000, 9000},
		{"town streets with the class radius", Codo(200000, 200000, 3, 4500, 4500), 0, 1e18, true, 50000, 50000},
		{"widths 30 % apart", Codo(1000000, 1000000, 2, 10000, 7000), 0, 1e18, true, 150000, 150000},
		{"widths more than 30 % apart", Codo(1000000, 1000000, 2, 10000, 6999), 0, 1e18, false, 0, 0},
		{"a motorway bend", Codo(4000000, 4000000, 0, 12000, 12000), 0, 450000, true, 400000, 400000},
		{"a sharp motorway bend is held to the cap", Cerrada, 0, 450000, true, 450000 / std::sqrt(3.0), 450000},
	};
	for (const Caso& C : Casos)
	{
		const TrazadoDeCalzadas T = Trazar(C.Ejes, C.RadioUrbano, C.Tope);
		ASSERT_EQ(T.Tramos.size(), 2u) << C.Que;
		EXPECT_EQ(T.Cruces.empty(), C.Redondeo) << C.Que;
		EXPECT_NEAR(T.Tramos[0].Fin.Radio, C.Radio, 0.1) << C.Que;
		if (C.Redondeo)
		{
			EXPECT_NEAR(T.Tramos[0].Puntos[1].X, -C.Tangente, 1e-3) << C.Que;
		}
	}
}

TEST(TrazadoTest, SplittingAtCrossingsAndTJunctions)
{
	struct Caso { const char* Que; std::vector<EjeVia> Ejes; std::size_t Piezas; std::size_t Brazos; };
	const Caso Casos[] = {
		{"crossing in the middle of both", {Eje(-100000, 0, 100000, 0, 4), Eje(0, -100000, 0, 100000, 4)}, 4, 4},
		{"ending within 500 of the middle of another", {Eje(-100000, 0, 100000, 0, 4), Eje(0, 400, 0, 100000, 4)}, 3, 3},
		{"ending 501 away", {Eje(-100000, 0, 100000, 0, 4), Eje(0, 501, 0, 100000, 4)}, 2, 0},
		// Crossing 400 from the end of the second: the first is split there as at a T, the second is not.
		{"crossing near an end", {Eje(-100000, 0, 100000, 0, 4), Eje(0, -400, 0, 100000, 4)}, 3, 3},
	};
	for (const Caso& C : Casos)
	{
		const EjesPartidos P = partir_ejes_en_cruces(C.Ejes, 500);
		EXPECT_EQ(P.Tramos.size(), C.Piezas) << C.Que;
		const TrazadoDeCalzadas T = Trazar(C.Ejes);
		ASSERT_EQ(T.Cruces.size(), C.Brazos ? 1u : 0u) << C.Que;
		if (C.Brazos)
		{
			EXPECT_EQ(T.Cruces[0].Brazos, C.Brazos) << C.Que;
		}
	}
	const EjesPartidos P = partir_ejes_en_cruces({Eje(-100000, 0, 100000, 10, 4), Eje(0, -100000, 0, 100000, 4)}, 500);
	ASSERT_EQ(P.Tramos.size(), 4u);
	EXPECT_EQ(P.Origen, (std::vector<int64_t>{0, 0, 1, 1}));
	EXPECT_EQ(P.T1[0], P.T0[1]);
	EXPECT_EQ(P.Tramos[0].X1, 0);
	EXPECT_EQ(P.Tramos[0].Y1, 5);
	const MarcasDePartido M = marcas_de_partido(P);
	EXPECT_EQ(M[0], (std::array<bool, 2>{false, true}));
	EXPECT_EQ(M[1], (std::array<bool, 2>{true, false}));
}

TEST(TrazadoTest, OrdinaryJunctionCutBacks)
{
	// A short track between two wide roads: its clearance is 10,000, more than it can give.
	const std::vector<EjeVia> Ejes = {ConSemiAncho(Eje(-1000000, 0, 0, 0, 1), 10000), ConSemiAncho(Eje(0, 0, 1000000, 0, 1), 10000),
		ConSemiAncho(Eje(0, -1000000, 0, 0, 1), 10000), Eje(0, 0, 0, 5000, 4)};
	const TrazadoDeCalzadas T = Trazar(Ejes);
	ASSERT_EQ(T.Cruces.size(), 1u);
	const CruceDeCalzadas& C = T.Cruces[0];
	EXPECT_FALSE(C.EsGlorieta);
	EXPECT_EQ(C.Brazos, 4u);
	EXPECT_EQ(C.Contorno.size(), 36u);
	ASSERT_EQ(C.Bordillos.size(), 4u);
	EXPECT_EQ(C.Bordillos[0].size(), 9u);
	ASSERT_EQ(T.Tramos.size(), 4u);
	const TramoDeCalzada& Pista = T.Tramos[3];
	EXPECT_EQ(Pista.Puntos.front(), (PuntoPlano{0, 4000})); // its length less 1000
	EXPECT_EQ(Pista.Parametros.front(), 0.8);
	EXPECT_TRUE(Pista.Inicio.Cede);
	EXPECT_TRUE(Pista.Inicio.CedeAViaMayor); // the major road is wider than 9000
	// The main road's cut-back: the side roads' 10,000 plus the margin of 0.6 x 10,000.
	EXPECT_EQ(T.Tramos[0].Puntos.back(), (PuntoPlano{-16000, 0}));
	EXPECT_TRUE(T.Tramos[0].Fin.EnCruce);
	EXPECT_FALSE(T.Tramos[0].Fin.Cede);
	EXPECT_FALSE(T.Tramos[1].Inicio.Cede);
	EXPECT_TRUE(T.Tramos[2].Fin.Cede);
	// A short arm between two junctions loses its piece when the cut-backs meet.
	std::vector<EjeVia> Corto = Ejes;
	Corto.push_back(ConSemiAncho(Eje(-500, 5000, 1000000, 5000, 1), 10000));
	Corto.push_back(ConSemiAncho(Eje(-1000000, 5000, -500, 5000, 1), 10000));
	Corto.push_back(ConSemiAncho(Eje(0, 5000, 0, 1000000, 1), 10000));
	for (const TramoDeCalzada& P : Trazar(Corto).Tramos) EXPECT_NE(P.Eje, 3u);
}

TEST(TrazadoTest, APieceCutAtADistance)
{
	TramoDeCalzada T;
	T.Puntos = {{0, 0}, {1000, 0}, {1000, 2000}, {1000, 3000}};
	T.Parametros = {0.0, 0.25, 0.75, 1.0};
	T.DireccionFinal = {0, 1};
	struct Caso
	{
		double Distancia;
		std::vector<PuntoPlano> Puntos;
		std::vector<double> Parametros;
		PuntoPlano Fin;
	};
	const Caso Casos[] = {
		{0, {{0, 0}}, {0.0}, {1, 0}},
		{500, {{0, 0}, {500, 0}}, {0.0, 0.25}, {1, 0}},
		{2000, {{0, 0}, {1000, 0}, {1000, 1000}}, {0.0, 0.25, 0.75}, {0, 1}},
		// Within 1 mm of a kept point: not added again.
		{1000.5, {{0, 0}, {1000, 0}}, {0.0, 0.25}, {0, 1}},
		{-50, {{0, 0}}, {0.0}, {1, 0}},
	};
	for (const Caso& K : Casos)
	{
		const TramoDeCalzada R = tramo_hasta(T, K.Distancia);
		EXPECT_EQ(R.Puntos, K.Puntos) << K.Distancia;
		EXPECT_EQ(R.Parametros, K.Parametros) << K.Distancia;
		EXPECT_EQ(R.DireccionFinal, K.Fin) << K.Distancia;
	}
	// At the end or beyond it the piece is unchanged.
	EXPECT_EQ(tramo_hasta(T, 4000), T);
	EXPECT_EQ(tramo_hasta(T, 9e18), T);
	EXPECT_EQ(tramo_hasta(TramoDeCalzada{}, 10), TramoDeCalzada{});
}

TEST(InfluenciaUrbanaTest, LargestOfTheBuiltUpEndsAndTheCirclesOfThePiece)
{
	TramoDeCalzada T;
	T.Puntos = {{0, 0}, {1000000, 0}};
	// The end at x = 0 counts with weight 1000; the other one, unflagged, not at all.
	T.Inicio.DistintoNivel = true;
	T.Inicio.PuntoDeCruce = {0, 0};
	T.Inicio.Galibo = 1000;
	T.Fin.PuntoDeCruce = {1000000, 0};
	PuenteDeEje Circulo;
	Circulo.X = 600000;
	Circulo.Longitud = 50000; // radius
	Circulo.Sobreelevacion = 400; // weight: falls over max(25 x 400, 80,000)
	T.Lagos.push_back(Circulo);
	PuenteDeEje Cerca; // a heavier circle beside the end wins there
	Cerca.X = 100000;
	Cerca.Longitud = 10000;
	Cerca.Sobreelevacion = 3000;
	T.Lagos.push_back(Cerca);
	ASSERT_TRUE(T.Inicio.EnPoblado());
	ASSERT_FALSE(T.Fin.EnPoblado());
	struct Caso { double X, Influencia; };
	for (const Caso& C : {Caso{0, 1000}, Caso{240000, 500}, Caso{330000, 0},    // the end, its smoothstep, beyond
	                      Caso{100000, 3000}, Caso{150000, 1500},                 // inside the heavier circle, on its smoothstep over the end
	                      Caso{600000, 400}, Caso{650000, 400}, Caso{690000, 200}, Caso{730000, 0}, // the circle, its smoothstep, beyond
	                      Caso{1000000, 0}})                                                     // at the unflagged end
		EXPECT_NEAR(influencia_urbana(T, C.X, 0), C.Influencia, 1e-9) << C.X;
	EXPECT_EQ(influencia_urbana(TramoDeCalzada{}, 0, 0), 0.0);
}
