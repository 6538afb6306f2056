#include "RedVial/pasos_del_trazado.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace mulvo::escena;
using prueba::ConAlturas;
using prueba::ConSemiAncho;
using prueba::Eje;

namespace
{
	struct Separacion
	{
		EjesPartidos Partidos;
		std::vector<CruceDeEjes> Cruces;
		ExtremosDeTramos Extremos;
	};

	Separacion Separar(const std::vector<EjeVia>& Ejes)
	{
		Separacion S{partir_ejes_en_cruces(Ejes, 500), {}, {}};
		S.Cruces = cruces_de_ejes(S.Partidos.Tramos, 500);
		S.Extremos.resize(S.Partidos.Tramos.size());
		separar_pasos_a_distinto_nivel(S.Cruces, S.Partidos.Tramos, S.Extremos, marcas_de_partido(S.Partidos));
		return S;
	}

	// The crossing's junctions: both at the origin, the through pair last.
	const CruceDeEjes* EnElOrigen(const Separacion& S, std::size_t Cual)
	{
		std::size_t Visto = 0;
		for (const CruceDeEjes& C : S.Cruces)
			if (C.X == 0 && C.Y == 0 && Visto++ == Cual) return &C;
		return nullptr;
	}
}

TEST(PasosADistintoNivelTest, LiftAtACrossing)
{
	// A motorway (x axis, at height 0) crossed in the middle by another road at height Z.
	struct Caso { int64_t ClaseOtra; int64_t Z; int64_t ClaseArriba; double Galibo; };
	const Caso Casos[] = {
		{1, 0, 0, 7000}, // equal heights: the full lift
		{1, 1999, 0, 7000}, {1, 2000, 1, 5000}, {1, 6500, 1, 1000}, // the crossing road well above passes over
		{1, -3000, 0, 4000}, {1, -6500, 0, 1000},
		{7, 0, 0, 7000}, // a railway stub under the motorway
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(testing::Message() << C.ClaseOtra << " at " << C.Z);
		const Separacion S = Separar({Eje(-2000000, 0, 2000000, 0, 0), ConAlturas(Eje(0, -2000000, 0, 2000000, C.ClaseOtra), C.Z, C.Z)});
		const CruceDeEjes* Resto = EnElOrigen(S, 0);
		const CruceDeEjes* Paso = EnElOrigen(S, 1);
		ASSERT_TRUE(Resto && Paso);
		ASSERT_EQ(S.Cruces.size(), 6u); // four dead ends, then the two at the crossing
		EXPECT_EQ(&S.Cruces.back(), Paso);
		ASSERT_EQ(Paso->Brazos.size(), 2u);
		ASSERT_EQ(Resto->Brazos.size(), 2u);
		for (const BrazoDeCruce& B : Paso->Brazos)
		{
			EXPECT_EQ(S.Partidos.Tramos[B.Eje].Clase, C.ClaseArriba);
			const ExtremoDeTramo& E = S.Extremos[B.Eje][B.EnElInicio ? 0 : 1].Extremo;
			EXPECT_TRUE(E.DistintoNivel);
			EXPECT_EQ(E.Galibo, C.Galibo);
			EXPECT_EQ(E.PuntoDeCruce, (PuntoPlano{0, 0}));
		}
		for (const BrazoDeCruce& B : Resto->Brazos) EXPECT_FALSE(S.Extremos[B.Eje][B.EnElInicio ? 0 : 1].Extremo.DistintoNivel);
	}
}

TEST(PasosADistintoNivelTest, SharedEndsAndRailwayCrossings)
{
	// A motorway through a junction of shared ends passes over with the full lift, whatever the heights.
	const Separacion Compartido = Separar({Eje(-1000000, 0, 0, 0, 0), Eje(0, 0, 1000000, 0, 0), ConAlturas(Eje(0, 0, 0, 1000000, 1), 6000, 0),
		ConAlturas(Eje(0, -1000000, 0, 0, 1), 0, 6000)});
	const CruceDeEjes& Paso = Compartido.Cruces.back();
	ASSERT_EQ(Paso.Brazos.size(), 2u);
	EXPECT_EQ(Paso.Brazos[0].Eje, 0);
	EXPECT_EQ(Compartido.Extremos[0][1].Extremo.Galibo, 7000.0);
	// A road over a railway stub is separated too; a road over a road is not.
	const Separacion Via = Separar({Eje(-2000000, 0, 2000000, 0, 2), ConAlturas(Eje(0, -2000000, 0, 2000000, 7), -3000, -3000)});
	ASSERT_EQ(Via.Cruces.back().Brazos.size(), 2u);
	EXPECT_EQ(Via.Partidos.Tramos[Via.Cruces.back().Brazos[0].Eje].Clase, 2);
	EXPECT_EQ(Via.Extremos[Via.Cruces.back().Brazos[0].Eje][1].Extremo.Galibo, 4000.0);
	const Separacion Llano = Separar({Eje(-2000000, 0, 2000000, 0, 2), Eje(0, -2000000, 0, 2000000, 2)});
	EXPECT_EQ(Llano.Cruces.size(), 5u);
	// And the layout shows none of it: both roads run straight on at the node.
	const TrazadoDeCalzadas T = trazar_cruces_y_tramos({Eje(-2000000, 0, 2000000, 0, 0), Eje(0, -2000000, 0, 2000000, 1)}, 500, 0, 450000);
	EXPECT_TRUE(T.Cruces.empty());
	ASSERT_EQ(T.Tramos.size(), 4u);
	EXPECT_TRUE(T.Tramos[0].Fin.DistintoNivel);
	EXPECT_TRUE(T.Tramos[1].Inicio.DistintoNivel);
	EXPECT_FALSE(T.Tramos[2].Fin.DistintoNivel);
}

namespace
{
	// Roads meeting at the origin from the given directions (unit steps), each Largo long.
	std::vector<EjeVia> Estrella(std::initializer_list<std::pair<int, int>> Dirs, int64_t Clase, int64_t Ancho, int64_t Largo = 1000000,
		uint64_t Clave = 11)
	{
		std::vector<EjeVia> Ejes;
		for (const auto& [DX, DY] : Dirs) Ejes.push_back(ConSemiAncho(Eje(0, 0, DX * Largo, DY * Largo, Clase, Clave++), Ancho));
		return Ejes;
	}
}

TEST(GlorietasTest, RadiiAndLanes)
{
	struct Caso { const char* Que; std::vector<EjeVia> Ejes; bool Glorieta; double Exterior; double Interior; int32_t Carriles; };
	const Caso Casos[] = {
		{"four national roads", Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1, 6000), true, 20000, 14500, 1},
		{"four wide roads", Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1, 9500), true, 30000, 20000, 2},
		{"four comarcal roads", Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 2, 4000), true, 20000, 14500, 1},
		{"an arm too short", Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1, 6000, 51111), false, 0, 0, 1},
		{"an arm just long enough", Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1, 6000, 51112), true, 20000, 14500, 1},
		{"urban roads do not count", Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 3, 3500), false, 0, 0, 1},
	};
	for (const Caso& C : Casos)
	{
		const TrazadoDeCalzadas T = trazar_cruces_y_tramos(C.Ejes, 500, 0, 1e18);
		ASSERT_EQ(T.Cruces.size(), 1u) << C.Que;
		const CruceDeCalzadas& G = T.Cruces[0];
		EXPECT_EQ(G.EsGlorieta, C.Glorieta) << C.Que;
		EXPECT_EQ(G.RadioExterior, C.Exterior) << C.Que;
		EXPECT_EQ(G.RadioInterior, C.Interior) << C.Que;
		EXPECT_EQ(G.Carriles, C.Carriles) << C.Que;
		if (!C.Glorieta) continue;
		for (const TramoDeCalzada& P : T.Tramos)
		{
			EXPECT_TRUE(P.Inicio.EntraEnGlorieta) << C.Que;
			EXPECT_TRUE(P.Inicio.EnCruce) << C.Que;
			EXPECT_NEAR(distancia_2d(P.Puntos.front(), {0, 0}), std::min(0.9 * 1000000, C.Exterior + 3000), 1e-6) << C.Que;
		}
	}
	// The outline of four 6000-wide arms: two mouth points and a five-point arc per arm, south arm first.
	const TrazadoDeCalzadas T = trazar_cruces_y_tramos(Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1, 6000), 500, 0, 1e18);
	const std::vector<PuntoPlano>& Contorno = T.Cruces[0].Contorno;
	ASSERT_EQ(Contorno.size(), 28u);
	EXPECT_NEAR(Contorno[0].X, -6000, 1e-9);
	EXPECT_NEAR(Contorno[0].Y, -23000, 1e-9);
	EXPECT_NEAR(Contorno[1].X, 6000, 1e-9);
	EXPECT_NEAR(distancia_2d(Contorno[2], {0, 0}), 20000, 1e-9);
	EXPECT_NEAR(std::atan2(Contorno[2].Y, Contorno[2].X), -std::numbers::pi / 2 + std::asin(9000.0 / 20000.0), 1e-12);
}

TEST(GlorietasTest, ThreeArmsBySeedAndThroughRoads)
{
	int Glorietas = 0;
	for (uint64_t Clave = 1; Clave <= 40; ++Clave)
	{
		const std::vector<EjeVia> Ejes = Estrella({{1, 0}, {0, 1}, {-1, 0}}, 1, 6000, 1000000, Clave * 1000);
		const CruceDeEjes Cruce = cruces_de_ejes(Ejes, 500)[0];
		const bool Par = semilla_de_cruce(Cruce, Ejes) % 2 == 0;
		EXPECT_EQ(glorieta_del_cruce(Cruce, Ejes).EsGlorieta, Par);
		Glorietas += Par;
	}
	EXPECT_GT(Glorietas, 10);
	EXPECT_LT(Glorietas, 30);
	// Without keys the seed comes from the junction point; without arms it is SplitMix64(0).
	EXPECT_EQ(semilla_de_cruce(CruceDeEjes{}, {}), 0xe220a8397b1dcdafull);
	const std::vector<EjeVia> SinClave = Estrella({{1, 0}, {0, 1}, {-1, 0}}, 1, 6000, 1000000, 0);
	EXPECT_EQ(semilla_de_cruce(cruces_de_ejes(SinClave, 500)[0], SinClave), 0xe220a8397b1dcdafull);

	// Two wide opposite arms of one numbered road pass straight through.
	std::vector<EjeVia> Paso = Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1, 9500);
	Paso[0].IdDeCarretera = Paso[2].IdDeCarretera = 42;
	const TrazadoDeCalzadas T = trazar_cruces_y_tramos(Paso, 500, 0, 1e18);
	const CruceDeCalzadas& G = T.Cruces[0];
	ASSERT_TRUE(G.EsGlorieta);
	EXPECT_TRUE(G.ConPaso);
	EXPECT_EQ(G.SemianchoDePaso, 10000.0);
	EXPECT_EQ(G.DireccionDePaso, (PuntoPlano{1, 0}));
	EXPECT_FALSE(T.Tramos[0].Inicio.Cede);
	EXPECT_TRUE(T.Tramos[1].Inicio.Cede);
	EXPECT_TRUE(T.Tramos[1].Inicio.GlorietaConPaso);
	// Narrow arms need a seed whose bits 8 and up divide by three.
	Paso = Estrella({{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 1, 6000);
	Paso[0].IdDeCarretera = Paso[2].IdDeCarretera = 42;
	const CruceDeEjes C = cruces_de_ejes(Paso, 500)[0];
	const uint64_t Semilla = semilla_de_cruce(C, Paso);
	const auto Par = paso_central_de_glorieta(C, Paso, Semilla);
	EXPECT_EQ(Par.first != Par.second, (Semilla >> 8) % 3 == 0);
}

TEST(GeometriaPlanaTest, SmallHelpers)
{
	EXPECT_NEAR(angulo_desde_opuesto({1, 0}, {-1, 0}), 0.0, 1e-15);
	EXPECT_NEAR(angulo_desde_opuesto({-1, 0}, {0, 1}), std::numbers::pi / 2, 1e-15);
	EXPECT_NEAR(angulo_desde_opuesto({-1, 0}, {0, -1}), -std::numbers::pi / 2, 1e-15);
	EXPECT_EQ(distancia_2d({0, 0}, {3, 4}), 5.0);
	EXPECT_EQ(acotar(5, 1, 3), 3);
	EXPECT_EQ(acotar(-5, 1, 3), 1);

	TramoDeCalzada T;
	EXPECT_EQ(punto_del_eje_a_distancia(T, 10).DX, 1.0);
	T.Puntos = {{0, 0}, {0, 0}, {1000, 0}, {1000, 2000}};
	T.DireccionInicial = {0, 1};
	EXPECT_EQ(longitud_de_traza(T), 3000.0);
	struct Caso { double D; double X, Y, DX, DY; };
	const Caso Casos[] = {{0, 0, 0, 1, 0}, {-100, -100, 0, 1, 0}, {500, 500, 0, 1, 0}, {1500, 1000, 500, 0, 1}, {9999, 1000, 2000, 0, 1}};
	for (const Caso& C : Casos)
	{
		const PuntoDelEje P = punto_del_eje_a_distancia(T, C.D);
		EXPECT_EQ(P.X, C.X) << C.D;
		EXPECT_EQ(P.Y, C.Y) << C.D;
		EXPECT_EQ(P.DX, C.DX) << C.D;
		EXPECT_EQ(P.DY, C.DY) << C.D;
	}
}
