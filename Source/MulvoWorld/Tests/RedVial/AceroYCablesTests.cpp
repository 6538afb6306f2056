#include "Geo/mallas_de_prueba.h"
#include "RedVial/alta_tension.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/cajas_y_celosias.h"
#include "RedVial/farola_y_cable.h"
#include "RedVial/malla_de_torre.h"
#include "RedVial/poste_de_linea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace mulvo::escena;
using namespace mulvo::escena::geo;
using namespace mulvo::escena::geo::prueba;

namespace
{
	constexpr float Pi = std::numbers::pi_v<float>;

	// The bars of a mesh made only of 4-sided bars.
	std::vector<Limites> barras(const MallaGeo& M) { return piezas(M, 10); }

	// Every triangle of the mesh faces away from the vertical line through (X, Y).
	void mira_hacia_fuera(const MallaGeo& M, float X, float Y)
	{
		for (size_t T = 0; T < M.NumTriangulos(); ++T)
		{
			const Vector3f A = M.Posiciones[M.Indices[T * 3]], B = M.Posiciones[M.Indices[T * 3 + 1]], C = M.Posiciones[M.Indices[T * 3 + 2]];
			const Vector3f Centro = (A + B + C) / 3.f;
			EXPECT_GE(Punto(frente(M, T), {Centro.X - X, Centro.Y - Y, 0}), -1e-3f) << "triangle " << T;
		}
	}
}

TEST(CajasTest, CajaOrientadaDeUnMetroPorMedio)
{
	MallaGeo M;
	caja_orientada(M, 0, 0, 1, 0, 1000, 500, 0, 250, Blanco);
	ASSERT_EQ(M.NumVertices(), 24u);
	EXPECT_EQ(M.NumTriangulos(), 12u);
	const Limites L = limites(M);
	cerca(L.Min, {-100, -50, 0});
	cerca(L.Max, {100, 50, 25});
	// The top face comes first: (0, 0) to (2, 1) in metres.
	EXPECT_FLOAT_EQ(M.UVs[0].X, 0);
	EXPECT_FLOAT_EQ(M.UVs[2].X, 2);
	EXPECT_FLOAT_EQ(M.UVs[2].Y, 1);
	for (const Vector3f& N : M.Normales) cerca(N, {0, 0, 1});
	mira_hacia_fuera(M, 0, 0); // the sides
	EXPECT_GT(frente(M, 0).Z, 0);
	EXPECT_LT(frente(M, 2).Z, 0);
	EXPECT_TRUE(invariantes(M));
}

TEST(CajasTest, CajaEnEjeSigueElMarcoDelArea)
{
	AreaDeServicio A;
	A.X = 10000;
	A.Y = 20000;
	A.AvanceX = 0;
	A.AvanceY = 1;
	A.CostadoX = -1;
	A.CostadoY = 0;
	A.Z = 1000;
	struct Caso
	{
		double S, Giro, Pendiente;
		Limites Esperado;
	};
	const Caso Casos[] = {
		// Length along Avance (y), width along Costado (x); centre at (X - 3000, Y + S).
		{0, 0, 0, {{650, 1900, 100}, {750, 2100, 125}}},
		// A quarter turn swaps the two.
		{0, Pi / 2, 0, {{600, 1950, 100}, {800, 2050, 125}}},
		// On a grade both heights rise by g x s, the faces stay level.
		{10000, 0, 0.01, {{650, 2900, 110}, {750, 3100, 135}}},
	};
	for (const Caso& C : Casos)
	{
		A.Pendiente = C.Pendiente;
		MallaGeo M;
		caja_en_eje(M, A, C.S, 3000, 1000, 500, 0, 250, Blanco, C.Giro);
		const Limites L = limites(M);
		cerca(L.Min, C.Esperado.Min, 1e-2f);
		cerca(L.Max, C.Esperado.Max, 1e-2f);
		EXPECT_FLOAT_EQ(M.Posiciones[0].Z, M.Posiciones[2].Z); // a level top
	}
}

TEST(PiezasDeAceroTest, TroncoDeCuatroLados)
{
	MallaGeo M;
	M.Tronco({0, 0, 0}, {0, 0, 100}, 10, 5, 4, Blanco);
	ASSERT_EQ(M.NumVertices(), 10u);
	EXPECT_EQ(M.NumTriangulos(), 8u);
	// A vertical bar starts its ring from n x (1, 0, 0): +y.
	cerca(M.Posiciones[0], {0, 10, 0});
	cerca(M.Posiciones[1], {0, 5, 100});
	// The seam repeats the first position with u the whole mean circumference.
	cerca(M.Posiciones[8], M.Posiciones[0]);
	EXPECT_NEAR(M.UVs[8].X, 15 * 0.03141593f, 1e-6f);
	EXPECT_FLOAT_EQ(M.UVs[1].Y, 1.f);
	mira_hacia_fuera(M, 0, 0);
	for (const Vector3f& N : M.Normales) cerca(N, {0, 0, 1});

	// A level bar builds its ring from n x (0, 0, 1).
	MallaGeo H;
	H.Tronco({0, 0, 0}, {100, 0, 0}, 10, 10, 4, Blanco);
	cerca(H.Posiciones[0], {0, -10, 0});
}

TEST(PiezasDeAceroTest, TroncoSinLadosOSinLargoNoAnadeNada)
{
	struct Caso
	{
		int32_t Lados;
		Vector3f Hasta;
	};
	// Fewer than three sides would divide the ring by zero or turn it inside out.
	const Caso Casos[] = {{0, {0, 0, 100}}, {-3, {0, 0, 100}}, {2, {0, 0, 100}}, {6, {0, 0, 0.0005f}}};
	for (const Caso& C : Casos)
	{
		MallaGeo M;
		M.Tronco({0, 0, 0}, C.Hasta, 10, 10, C.Lados, Blanco);
		EXPECT_EQ(M.NumVertices(), 0u) << C.Lados;
		EXPECT_EQ(M.Indices.size(), 0u);
	}
}

TEST(PiezasDeAceroTest, PilarYColumna)
{
	MallaGeo P;
	P.Pilar({100, 200, 10}, 20, 10, 20, 10, 50, Pi / 2, Blanco);
	ASSERT_EQ(P.NumVertices(), 20u);
	EXPECT_EQ(P.NumTriangulos(), 10u);
	// Equal half sizes: an upright box turned a quarter, its x half size now along y.
	const Limites L = limites(P);
	cerca(L.Min, {90, 180, 10});
	cerca(L.Max, {110, 220, 60});
	mira_hacia_fuera(P, 100, 200);
	EXPECT_GT(frente(P, 8).Z, 0); // the top

	MallaGeo C;
	C.Columna(1000, 0, 300, 0, 900, Blanco);
	ASSERT_EQ(C.NumVertices(), 48u);
	EXPECT_EQ(C.NumTriangulos(), 24u);
	const Limites LC = limites(C);
	EXPECT_NEAR(LC.Max.X, 130, 1e-3f);
	EXPECT_NEAR(LC.Max.Z, 90, 1e-3f);
	mira_hacia_fuera(C, 100, 0);
}

TEST(PiezasDeAceroTest, CelosiaYBrazo)
{
	const Vector3f A{0, 0, 0}, B{0, 0, 1000}, U{1, 0, 0}, V{0, 1, 0};
	MallaGeo Nada;
	EXPECT_EQ(celosia(Nada, A, B, U, V, 100, 50, 0, 5, 3), 0);
	EXPECT_EQ(celosia(Nada, A, B, U, V, 100, 50, -2, 5, 3), 0);
	EXPECT_EQ(Nada.NumVertices(), 0u);

	MallaGeo Una;
	EXPECT_EQ(celosia(Una, A, B, U, V, 100, 50, 1, 5, 3), 1);
	EXPECT_EQ(barras(Una).size(), 16u);

	// A narrowing truss: the ring bars shorten section by section.
	MallaGeo Tres;
	EXPECT_EQ(celosia(Tres, A, B, U, V, 90, 30, 3, 5, 3), 3);
	const std::vector<Limites> Barras = barras(Tres);
	ASSERT_EQ(Barras.size(), 48u);
	const float Anillo0 = Barras[1].Max.X - Barras[1].Min.X, Anillo1 = Barras[17].Max.X - Barras[17].Min.X;
	EXPECT_NEAR(Anillo0, 2 * 70, 0.01f);
	EXPECT_NEAR(Anillo1, 2 * 50, 0.01f);

	MallaGeo Brazo;
	Brazo.BrazoDeCelosia({0, 0, 2000}, {0, 1, 0}, {1, 0, 0}, 80, 500, 180);
	EXPECT_EQ(barras(Brazo).size(), 11u);
	EXPECT_NEAR(limites(Brazo).Max.Y, 500, 4.f);
}

TEST(FarolaYCableTest, FarolaDeDosBrazos)
{
	const MallaGeo& F = farola_doble();
	EXPECT_EQ(&F, &farola_doble());
	const Limites L = limites(F);
	cerca(L.Min, {-25, -290, 0}, 1e-3f);
	cerca(L.Max, {25, 290, 1200}, 1e-3f);
	EXPECT_TRUE(invariantes(F));
}

TEST(FarolaYCableTest, CableColgado)
{
	const MallaGeo C = malla_de_cable({0, 0, 10000, 30000, 0, 10000, 1000, 2}, 24);
	ASSERT_EQ(C.NumVertices(), 24u * 12u);
	EXPECT_EQ(C.NumTriangulos(), 24u * 10u);
	// Each bar's ring lies 0.6 (at least 6 mm) around the parabola: 1000 at the ends, 900 in the middle.
	const Limites Primero = limites(C, 0, 12), Medio = limites(C, 12 * 12, 13 * 12), Todo = limites(C);
	EXPECT_NEAR(Primero.Max.Z, 1000, 0.6f);
	EXPECT_NEAR(Todo.Min.Z, 900, 0.6f);
	EXPECT_NEAR(Medio.Min.Z, Todo.Min.Z, 1e-3f);
	// The five-sided ring of a level cable reaches 0.6 x cos 36 degrees sideways.
	EXPECT_NEAR(Todo.Max.Y, 0.6f * std::cos(Pi / 5), 1e-3f);
	EXPECT_EQ(malla_de_cable({0, 0, 10000, 30000, 0, 10000, 1000, 20}, 0).NumVertices(), 0u);
	// Both ends in one place and no sag: only degenerate bars, all skipped.
	EXPECT_EQ(malla_de_cable({5, 5, 5, 5, 5, 5, 0, 20}, 8).NumVertices(), 0u);
}

TEST(PosteDeLineaTest, PostesPorConductores)
{
	PosteDeLinea P;
	P.X = 10000;
	P.Y = 20000;
	P.Z = 3000;
	P.AltoDePoste = 8000;
	MallasDePoste M;
	malla_de_poste_de_linea(M, P);
	// 60 above the nominal top, always.
	EXPECT_NEAR(limites(M.Mallas[0]).Max.Z - limites(M.Mallas[0]).Min.Z, 860, 1e-3f);

	// One conductor: a 25-unit bracket to the left of the line and no insulator.
	P.Conductores = 1;
	malla_de_poste_de_linea(M, P);
	const Limites Soporte = limites(M.Mallas[1]);
	EXPECT_NEAR(Soporte.Max.Y, 2000 + 25, 1e-2f);
	EXPECT_EQ(M.Mallas[2].NumVertices(), 0u);

	// Three: the crossarm 66 below the top, the outer insulators 60 below it, the middle at it.
	P.Conductores = 3;
	P.Separacion = 700;
	malla_de_poste_de_linea(M, P);
	EXPECT_NEAR(limites(M.Mallas[1]).Min.Z, 300 + 800 - 66, 1e-3f);
	ASSERT_EQ(M.Mallas[2].NumVertices(), 3u * 18u);
	EXPECT_NEAR(limites(M.Mallas[2], 0, 18).Min.Z, 1100 - 60 - 2, 1e-3f);
	EXPECT_NEAR(limites(M.Mallas[2], 18, 36).Min.Z, 1100 - 2, 1e-3f);

	// Four at 600 mm: the crossarm reaches 115 each side, conductors at -90, -30, 30 and 90.
	P.Conductores = 4;
	P.Separacion = 600;
	P.TipoDeAislador = 2;
	malla_de_poste_de_linea(M, P);
	const Limites Cruceta = limites(M.Mallas[1], 0, 20);
	EXPECT_NEAR(Cruceta.Max.Y - 2000, 115, 1e-2f);
	EXPECT_NEAR(2000 - Cruceta.Min.Y, 115, 1e-2f);
	const float Esperado[4] = {-90, -30, 30, 90};
	for (int I = 0; I < 4; ++I)
	{
		const Limites Perno = limites(M.Mallas[1], 20 + 14 * I, 34 + 14 * I);
		EXPECT_NEAR(0.5f * (Perno.Min.Y + Perno.Max.Y) - 2000, Esperado[I], 1e-2f);
	}
	// Glass insulators: two sheds each.
	EXPECT_EQ(M.Mallas[2].NumVertices(), 4u * 2u * 26u);

	// A modern pole is a tapered rectangular pillar.
	P.TipoDePoste = 1;
	malla_de_poste_de_linea(M, P);
	EXPECT_EQ(M.Mallas[0].NumVertices(), 20u);
}

TEST(TorreTest, PatasSoloSobreElSuelo)
{
	const ApoyoEnCelda A{0, 0, 0, 1, 0, 0, 0, 0};
	struct Caso
	{
		float Suelo;
		bool Patas;
	};
	const Caso Casos[] = {{100, false}, {50, false}, {49, false}, {48.5f, true}, {0, true}};
	MallasDeTorre Sin;
	malla_de_torre(Sin, A, {0, 0, 50}, 50);
	for (const Caso& C : Casos)
	{
		MallasDeTorre M;
		malla_de_torre(M, A, {0, 0, 50}, C.Suelo);
		EXPECT_EQ(M.Mallas[0].NumVertices() - Sin.Mallas[0].NumVertices(), C.Patas ? 40u : 0u) << C.Suelo;
		if (C.Patas)
		{
			EXPECT_NEAR(limites(M.Mallas[0]).Min.Z, C.Suelo - 50, 1e-3f);
		}
	}
}

TEST(TorreTest, DiscosDeLosAisladores)
{
	struct Caso
	{
		float Largo;
		int32_t Discos;
	};
	for (const Caso& C : {Caso{59, 1}, Caso{60, 2}, Caso{420, 26}, Caso{220, 12}, Caso{0, 1}, Caso{-100, 1}})
		EXPECT_EQ(discos_de_aislador(C.Largo), C.Discos) << C.Largo;

	// Three strings of 26 on a main-line pylon, six of 12 on the others; earth wires get none.
	struct Torre
	{
		uint8_t Tipo;
		size_t Discos;
	};
	for (const Torre& T : {Torre{1, 3 * 26}, Torre{0, 6 * 12}, Torre{2, 6 * 12}})
	{
		MallasDeTorre M;
		malla_de_torre(M, ApoyoEnCelda{0, 0, 0, 0, 1, T.Tipo, 0, 0}, {0, 0, 0}, 0);
		EXPECT_EQ(M.Mallas[1].NumVertices(), T.Discos * 18u);
		EXPECT_TRUE(invariantes(M.Mallas[0]));
		EXPECT_TRUE(finita(M.Mallas[0]));
	}
	// The main-line pylon: peaks up to 4600, the crossarm 900 each side.
	MallasDeTorre M;
	malla_de_torre(M, ApoyoEnCelda{0, 0, 0, 1, 0, 1, 0, 0}, {0, 0, 0}, 0);
	const Limites L = limites(M.Mallas[0]);
	EXPECT_NEAR(L.Max.Z, 4600, 0.01f);
	EXPECT_NEAR(L.Max.Y, 900 + 3, 0.01f);
}

TEST(SubestacionTest, VallaPorticoYTransformadores)
{
	const SubestacionEnCelda S{0, 0, 0, 1, 0, {}};
	MallasDeSubestacion M;
	malla_de_subestacion(M, S, {1000, 2000, 300});
	size_t Postes = 0, Alambres = 0;
	for (const Limites& B : barras(M.Mallas[1]))
	{
		const float Largo = std::hypot(B.Max.X - B.Min.X, B.Max.Y - B.Min.Y);
		if (std::fabs(B.Max.Z - B.Min.Z - 240) < 0.01f) ++Postes;
		if (B.Max.Z - B.Min.Z < 2 && Largo > 2800) ++Alambres;
	}
	EXPECT_EQ(Postes, 42u);
	EXPECT_EQ(Alambres, 12u);
	EXPECT_EQ(vertices_de_color(M.Mallas[3], {0.55f, 0.72f, 0.62f, 1}), 3u * 8u * 18u);
	EXPECT_EQ(vertices_de_color(M.Mallas[3], {0.45f, 0.3f, 0.2f, 1}), 6u * 18u);
	// Gantry 15 m towards the line, transformers 3 m the other way, the pad's edge 1 m beyond it, 80 down.
	const Limites Grava = limites(M.Mallas[0]);
	cerca(Grava.Min, {1000 - 2100, 2000 - 1600, 300 - 60}, 1e-2f);
	cerca(Grava.Max, {1000 + 2100, 2000 + 1600, 300 + 20}, 1e-2f);
	const Limites Cubas = limites(M.Mallas[2]);
	EXPECT_NEAR(0.5f * (Cubas.Min.X + Cubas.Max.X), 1000 - 300, 1e-2f);
	EXPECT_NEAR(limites(M.Mallas[1], M.Mallas[1].NumVertices() - 10).Min.X, 1000 + 1500 - 1.2f, 0.5f);
	// The pad faces up and its edges face out.
	for (size_t T = 0; T < M.Mallas[0].NumTriangulos(); ++T) EXPECT_GT(frente(M.Mallas[0], T).Z, 0) << T;
	mira_hacia_fuera(M.Mallas[0], 1000, 2000);
}
