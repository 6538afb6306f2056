/*
 * Checks where plants are put on synthetic and real-shaped cells, and how one placed plant becomes
 * an engine transform. The placing tests build a MallaCelda, pass it with a seed, clearings and
 * road axes to plantas_de_celda or plantas_de_muestra, and inspect the resulting list.
 * sitio_libre_para_planta is also called directly, so that a place and a hash can be chosen by
 * hand. The last tests cover transforms, grass shares and the thresholds of the ground classes.
 * Lengths are whole millimetres until the transform turns them into centimetres.
 */
#include "Plantas/plantas_de_celda.h"
#include "Vegetacion/transformada_de_instancia.h"
#include "Plantas/plantas_de_muestra.h"

#include "Terreno/ruido.h"
#include "celdas_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using namespace mulvo::prueba;

namespace
{
	int Contar(const std::vector<PlantaColocada>& L, int Tipo)
	{
		int N = 0;
		for (const PlantaColocada& P : L) N += P.Tipo == Tipo ? 1 : 0;
		return N;
	}

	// Rises by Subida millimetres from one sample to the next along A and is level along B.
	// Samples lie 62500 mm apart, so a rise of 37500 is a slope of 600 per mille.
	MallaCelda Rampa(int64_t Subida, uint8_t Zona)
	{
		return celda_sintetica(CeldaDeTierraX, CeldaDeTierraY, OrigenDeTierra, 0, 1, [Subida](int64_t A, int64_t) { return int32_t(1000 + A * Subida); },
		                       [Zona](int64_t, int64_t) { return Zona; });
	}
}

TEST(PlantasTest, LevelsKeepFewerKindsAndTheSameRecordGivesTheSameList)
{
	EXPECT_TRUE(plantas_de_celda(MallaCelda{}, semilla_fija(), {}, {}).empty());
	struct Caso { uint8_t Nivel; bool Tipos[4]; };
	const Caso Casos[] = {
		{0, {true, true, true, true}},
		{1, {true, true, false, true}},
		{2, {true, true, false, false}},
		{3, {false, false, false, false}},
	};
	// The largest size_t lets the first level pass the strict comparison below; after that each
	// level must give a shorter list than the one before. Level 3 gives none, so level 2 must
	// still have some.
	size_t Anterior = SIZE_MAX;
	for (const Caso& K : Casos)
	{
		const MallaCelda M = celda_gruesa(CeldaDeTierraX, CeldaDeTierraY, OrigenDeTierra, K.Nivel);
		const std::vector<PlantaColocada> L = plantas_de_celda(M, semilla_fija(), {}, {});
		for (int T = 0; T < 4; ++T) EXPECT_EQ(Contar(L, T) > 0, K.Tipos[T]) << int(K.Nivel) << " " << T;
		EXPECT_LT(L.size(), Anterior);
		Anterior = L.size();
		EXPECT_EQ(plantas_de_celda(M, semilla_fija(), {}, {}), L);
	}
	// Level 4 is made by relabelling a level 3 cell, so only the level number can differ between
	// the two.
	MallaCelda Profunda = celda_gruesa(CeldaDeTierraX, CeldaDeTierraY, OrigenDeTierra, 3);
	Profunda.Nivel = 4;
	EXPECT_TRUE(plantas_de_celda(Profunda, semilla_fija(), {}, {}).empty());
}

TEST(PlantasTest, ZoneOfTheCentreSlopeAndClearings)
{
	// The square whose centre's nearest sample is sea has nothing, whatever its other samples.
	MallaCelda M = celda_sintetica(CeldaDeTierraX, CeldaDeTierraY, OrigenDeTierra, 0, 1, [](int64_t, int64_t) { return 1000; },
	                               [](int64_t A, int64_t B) { return uint8_t(A == 1 && B == 1 ? 0 : 9); });
	const std::vector<PlantaColocada> L = plantas_de_celda(M, semilla_fija(), {}, {});
	// The first square's centre lies halfway between samples 0 and 1 on both axes, and the tie
	// goes to sample (1, 1), the only sea one. The next square's centre, at 1.5 and 0.5, takes
	// sample (2, 1) and keeps its plants.
	const int32_t X0 = M.Muestras[0].X, Y0 = M.Muestras[0].Y;
	int EnLaPrimera = 0, EnLaSegunda = 0;
	for (const PlantaColocada& P : L)
	{
		EnLaPrimera += (P.X < X0 + 62500 && P.Y < Y0 + 62500) ? 1 : 0;
		EnLaSegunda += (P.X >= X0 + 62500 && P.X < X0 + 125000 && P.Y < Y0 + 62500) ? 1 : 0;
	}
	EXPECT_EQ(EnLaPrimera, 0);
	EXPECT_GT(EnLaSegunda, 0);

	// Rocks double above 600 per mille.
	EXPECT_EQ(Contar(plantas_de_celda(Rampa(37500, 1), semilla_fija(), {}, {}), 3), 256 * 6);
	// 37563 / 62500 is just over 601 per mille, the first whole step past the limit. The cell has
	// 16 x 16 = 256 squares, so the count goes from 6 to 12 rocks a square.
	EXPECT_EQ(Contar(plantas_de_celda(Rampa(37563, 1), semilla_fija(), {}, {}), 3), 256 * 12);

	// A clearing over the whole cell leaves nothing.
	const std::vector<Claro> Todo = {{M.Muestras[0].X + 500000, M.Muestras[0].Y + 500000, 600000}};
	// The clearing is centred on the 1000000 mm cell and reaches 600000 mm each way, 100000 past
	// every side. M did grow plants above, so the empty list comes from the clearing.
	EXPECT_TRUE(plantas_de_celda(M, semilla_fija(), Todo, {}).empty());
}

TEST(PlantasTest, WhereAPlantMayStand)
{
	MallaCelda M = celda_sintetica(CeldaDeTierraX, CeldaDeTierraY, OrigenDeTierra, 0, 1, [](int64_t A, int64_t) { return A == 16 ? -5 : 1000; },
	                               [](int64_t, int64_t) { return uint8_t(9); });
	M.Muestras[3 * 17 + 3].Via = TerrenoDeVia::Calzada;
	const int64_t X0 = M.Muestras[0].X, Y0 = M.Muestras[0].Y;
	// Turns sample indices into millimetres in the cell's own frame, which is relative to the
	// origin.
	auto En = [&](int64_t A, int64_t B) { return std::pair<int64_t, int64_t>{X0 + A * 62500, Y0 + B * 62500}; };
	const auto [Cx, Cy] = En(8, 8);
	const std::vector<Claro> Claros = {{Cx, Cy, 10000}};
	EjeVia Camino;
	Camino.X0 = En(5, 0).first, Camino.Y0 = En(5, 0).second, Camino.X1 = En(5, 16).first, Camino.Y1 = En(5, 16).second;
	Camino.SemiAncho = 3000;
	Camino.Clase = 3;
	EjeVia Auxiliar = Camino;
	// Only X changes, so this axis runs along column 11 over the same length and with the same
	// half width as the other. The class alone then explains why 2999 mm is refused here for kind
	// 1 while kind 4 is accepted.
	Auxiliar.X0 = Auxiliar.X1 = En(11, 0).first;
	Auxiliar.Clase = 8;
	const std::vector<EjeVia> Ejes = {Camino, Auxiliar};
	struct Caso { int64_t X, Y; uint8_t Tipo; bool bLibre; };
	const Caso Casos[] = {
		{Cx + 9999, Cy, 0, false},           // inside the clearing's square
		{Cx + 10000, Cy + 9999, 0, true},    // on its edge
		{En(5, 4).first + 5999, En(5, 4).second, 2, false}, // within the road's half width + 3 m
		{En(5, 4).first + 6001, En(5, 4).second, 2, true},
		{En(3, 3).first, En(3, 3).second, 0, false}, // on the roadway
		{En(3, 3).first, En(3, 3).second, 4, true},  // ground cover grows there
		{En(11, 4).first + 2999, En(11, 4).second, 1, false}, // the auxiliary axis keeps its own width clear
		{En(11, 4).first + 2999, En(11, 4).second, 4, true},
		{En(16, 4).first, En(16, 4).second, 4, false},        // below the origin's height
		{X0 - 1, Y0, 4, false},                               // off the grid
	};
	for (const Caso& K : Casos)
	{
		PlantaColocada P;
		EXPECT_EQ(sitio_libre_para_planta(M, K.Tipo, 0, K.X, K.Y, Claros, Ejes, P), K.bLibre) << K.X - X0 << " " << K.Y - Y0;
	}
	// What the hash decides: with all its bits clear, the smallest of each kind.
	for (const auto& [Tipo, Escala] : {std::pair{0, 750}, {3, 450}, {4, 700}})
	{
		PlantaColocada P;
		ASSERT_TRUE(sitio_libre_para_planta(M, uint8_t(Tipo), 0, En(2, 2).first, En(2, 2).second, {}, {}, P));
		EXPECT_EQ(P.Escala, Escala);
		EXPECT_EQ(P.Variante, 0);
		EXPECT_EQ(P.Rumbo, 0);
		// Climate and height come from the ground, not from the hash: every sample has zone 9, and
		// the height is 1000 around this point.
		EXPECT_EQ(P.Clima, 9);
		EXPECT_EQ(P.Z, 1000);
	}
	PlantaColocada P;
	ASSERT_TRUE(sitio_libre_para_planta(M, 1, ~0ull, En(2, 2).first, En(2, 2).second, {}, {}, P));
	// With every bit set the remainder is 437, which adds 437 * 55 / 100 = 240 in whole numbers,
	// for a scale of 990. The variant comes from other bits: 1048575 % 3 is 0.
	EXPECT_EQ(P.Escala, 750 + int32_t(((~0ull >> 8) % 1001) * 55 / 100));
	EXPECT_EQ(P.Variante, (~0ull >> 44) % 3);

	// The ground cover of one sample: all kind 4, inside the sample, the same every time.
	const int64_t Sx = (CeldaDeTierraX * 1000000 + 31250 + 250000) / 15625, Sy = (CeldaDeTierraY * 1000000 + 31250 + 250000) / 15625;
	// Cover samples are 15625 mm wide, 64 to a cell side, and are numbered globally. 281250 /
	// 15625 = 18, so this is sample 18 of the cell on both axes.
	const std::vector<PlantaColocada> Menudas = plantas_de_muestra(M, OrigenDeTierra, Sx, Sy, semilla_fija(), {}, {});
	ASSERT_FALSE(Menudas.empty());
	EXPECT_EQ(Menudas, plantas_de_muestra(M, OrigenDeTierra, Sx, Sy, semilla_fija(), {}, {}));
	for (const PlantaColocada& Q : Menudas)
	{
		EXPECT_EQ(Q.Tipo, 4);
		// Plants are relative to the origin, so it is added back before comparing. The range is
		// half open: a plant on the far edge would belong to the next sample.
		EXPECT_GE(Q.X + OrigenDeTierra.X, Sx * 15625);
		EXPECT_LT(Q.X + OrigenDeTierra.X, (Sx + 1) * 15625);
	}
}

TEST(PlantasTest, InstanceTransforms)
{
	struct Caso { uint8_t Tipo; int32_t Rumbo; double Inclinacion; };
	// Headings are hundredths of a degree and scales are per mille. Kind 4 stands upright whatever
	// its heading, while the others lean by an angle that roll follows at half size.
	for (const Caso& K : {Caso{0, 0, -3.0}, Caso{1, 12345, -2.85}, Caso{4, 12345, 0.0}, Caso{3, 35999, 2.93}})
	{
		PlantaColocada P;
		P.Tipo = K.Tipo;
		P.Rumbo = K.Rumbo;
		P.X = 1234, P.Y = -50, P.Z = 7;
		P.Escala = 850;
		const FTransform T = transformada_de_instancia(P);
		const FRotator R = T.Rotator();
		EXPECT_NEAR(R.Pitch, K.Inclinacion, 1e-6) << K.Rumbo;
		EXPECT_NEAR(R.Roll, K.Inclinacion * 0.5, 1e-6);
		// A rotator may give 359.99 degrees back as -0.01, so yaw is brought into 0 to 360 before
		// comparing.
		EXPECT_NEAR(FRotator::ClampAxis(R.Yaw), K.Rumbo * 0.01, 1e-6);
		EXPECT_TRUE(T.Translation.Equals(FVector(123.4, -5.0, 0.7), 1e-9));
		EXPECT_NEAR(T.Scale3D.Z, 0.85, 1e-12);
	}
}

// A share of the grass keeps about that share of the tufts on a grid of places, all of them at 1 and none
// at 0, and every tuft a share keeps is kept by every larger one: a richer level never shows fewer.
TEST(PlantasTest, ShareOfGrassTuftsKeptGrowsWithTheShare)
{
	// Must stay in ascending order, since each place compares a share with the one just before it.
	const float Cuotas[] = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
	int Tomadas[5] = {};
	int Total = 0;
	for (int I = 0; I < 100; ++I)
		for (int J = 0; J < 100; ++J, ++Total)
		{
			const double X = 12345.6 + 37.3 * I, Y = -800.2 + 41.9 * J;
			bool bAntes = false;
			for (int K = 0; K < 5; ++K)
			{
				const bool bTomada = tomar_mata(X, Y, Cuotas[K]);
				EXPECT_TRUE(!bAntes || bTomada) << X << " " << Y << " share " << Cuotas[K];
				bAntes = bTomada;
				Tomadas[K] += bTomada ? 1 : 0;
			}
		}
	EXPECT_EQ(Tomadas[0], 0);
	EXPECT_EQ(Tomadas[4], Total);
	// Of 10000 places, a share of 0.25 may keep from about 2200 to 2800. The ends are left out
	// because they were checked exactly.
	for (int K = 1; K < 4; ++K) EXPECT_NEAR(double(Tomadas[K]) / Total, Cuotas[K], 0.03) << Cuotas[K];
}

TEST(PlantasTest, TheClearingThresholdOfEachGroundClass)
{
	// Indexed by ground class, so the table needs one entry for each class the loop visits, 0 to
	// 10.
	const std::int32_t Umbral[] = {0, 150, 80, 700, 30, 120, 850, 220, 700, 450, 0};
	for (std::uint8_t Clase = 0; Clase <= 10; ++Clase) EXPECT_EQ(ficha_de_vegetacion(Clase).UmbralDeClaros, Umbral[Clase]) << int(Clase);
}
