#include "Celdas/celdas_deseadas.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(CeldasDeseadasTest, FloorDivision)
{
	struct Caso { int64_t A, B, Q; };
	const Caso Casos[] = {{-7, 2, -4}, {7, -2, -4}, {-8, 2, -4}, {7, 2, 3}, {-1, 1000000, -1}, {999999, 1000000, 0}, {INT64_MIN, -1, INT64_MIN}};
	for (const Caso& C : Casos) EXPECT_EQ(dividir_hacia_abajo(C.A, C.B), C.Q) << C.A << " / " << C.B;
}

TEST(CeldasDeseadasTest, AtRestOnTheGroundSevenBySeven)
{
	const std::vector<CeldaAlrededor> R = celdas_alrededor(10, -4, 0, 0, 500);
	ASSERT_EQ(R.size(), 49u);
	int32_t N0 = 0, N1 = 0;
	for (const CeldaAlrededor& C : R) (C.Nivel == 0 ? N0 : N1) += 1;
	EXPECT_EQ(N0, 25);
	EXPECT_EQ(N1, 24);
	// Nearest first, then by x, then by y.
	EXPECT_EQ(R[0].X, 10);
	EXPECT_EQ(R[0].Y, -4);
	EXPECT_EQ(R[1].X, 9);
	EXPECT_EQ(R[1].Y, -5);
	EXPECT_EQ(R[2].X, 9);
	EXPECT_EQ(R[2].Y, -4);
	EXPECT_EQ(R[8].X, 11);
	EXPECT_EQ(R[8].Y, -3);
	EXPECT_EQ(R[9].Distancia, 2);
	for (size_t I = 1; I < R.size(); ++I) EXPECT_LE(R[I - 1].Distancia, R[I].Distancia);
}

// The finest level's reach (a quality level's) changes only which of the near cells are finest: the
// square and the coarser rings stay as they are; a reach beyond the next level's is held to it.
TEST(CeldasDeseadasTest, TheFinestReachSetsOnlyTheFinestCells)
{
	struct Caso { int64_t Alcance, Finas; };
	const Caso Casos[] = {{0, 1}, {1, 9}, {2, 25}, {3, 49}, {8, 49}, {-3, 1}};
	for (const Caso& K : Casos)
	{
		const std::vector<CeldaAlrededor> R = celdas_alrededor(10, -4, 0, 0, 500, K.Alcance);
		ASSERT_EQ(R.size(), 49u) << K.Alcance;
		int64_t Finas = 0;
		for (const CeldaAlrededor& C : R)
		{
			Finas += C.Nivel == 0;
			EXPECT_EQ(C.Nivel, C.Distancia <= std::max<int64_t>(K.Alcance, 0) ? 0 : 1) << K.Alcance;
		}
		EXPECT_EQ(Finas, K.Finas) << K.Alcance;
	}
	// At speed the coarser rings go on as before; high up every level is one coarser.
	for (const CeldaAlrededor& C : celdas_alrededor(0, 0, 2400, 0, 0, 1)) EXPECT_EQ(C.Nivel, C.Distancia <= 1 ? 0 : C.Distancia <= 8 ? 1 : 2);
	for (const CeldaAlrededor& C : celdas_alrededor(0, 0, 0, 0, 2600, 1)) EXPECT_EQ(C.Nivel, C.Distancia <= 1 ? 1 : 2);
	for (const CeldaAlrededor& C : celdas_alrededor(0, 0, 2400, 0, 0, 20)) EXPECT_EQ(C.Nivel, C.Distancia <= 8 ? 0 : 2);
}

TEST(CeldasDeseadasTest, HighUpReachesFartherAndCoarser)
{
	const std::vector<CeldaAlrededor> R = celdas_alrededor(0, 0, 0, 0, 2600);
	ASSERT_EQ(R.size(), 81u);
	for (const CeldaAlrededor& C : R) EXPECT_EQ(C.Nivel, C.Distancia <= 2 ? 1 : 2);
}

TEST(CeldasDeseadasTest, LookAheadAtSpeed)
{
	// 300 km/h: 1 km look-ahead, no shift; 720 km/h: 2 km and a shift of one cell.
	std::vector<CeldaAlrededor> R = celdas_alrededor(0, 0, 300, 0, 0);
	EXPECT_EQ(R.size(), 81u);
	EXPECT_EQ(R[0].X, 0);
	R = celdas_alrededor(0, 0, 720, 0, 0);
	ASSERT_EQ(R.size(), 121u);
	EXPECT_EQ(R[0].X, 1);
	EXPECT_EQ(R[0].Y, 0);
	EXPECT_EQ(R[0].Distancia, 0);
	// The reach never passes 48 cells, whatever the speed.
	EXPECT_EQ(celdas_alrededor(0, 0, 100000, 0, 30000).size(), 97u * 97u);
	EXPECT_EQ(celdas_alrededor(0, 0, INT64_MAX, INT64_MIN, 0).size(), 97u * 97u);
	EXPECT_EQ(celdas_deseadas(0, 0, 0, INT64_MAX, INT64_MIN).size(), 97u * 97u);
	// From mm and cm/s: 20,000 cm/s is 720 km/h.
	const std::vector<Celda> D = celdas_deseadas(-1, 1999999, 0, 20000, 0);
	EXPECT_EQ(D[0].X, 0);
	EXPECT_EQ(D[0].Y, 1);
}

TEST(CeldasDeseadasTest, ZOrderKeysAndDetailCells)
{
	EXPECT_EQ(clave_z_de_celda({0, 0, 0}), 0xC000000000000000ull);
	EXPECT_EQ(intercalar_bits(0xFFFFFFFFu), 0x5555555555555555ull);
	EXPECT_EQ(intercalar_bits(0b1011u), 0b1000101ull);
	EXPECT_NE(clave_z_de_celda({-1, 0, 0}), clave_z_de_celda({1, 0, 0}));
	const std::set<std::pair<int32_t, int32_t>> Vacio, Aerodromo = {{40, 40}};
	EXPECT_TRUE(es_celda_de_detalle({6, 5, 0}, 5, 5, Vacio));
	EXPECT_FALSE(es_celda_de_detalle({7, 5, 0}, 5, 5, Vacio));
	EXPECT_FALSE(es_celda_de_detalle({5, 5, 1}, 5, 5, Vacio));
	EXPECT_TRUE(es_celda_de_detalle({40, 40, 2}, 5, 5, Aerodromo));
}
