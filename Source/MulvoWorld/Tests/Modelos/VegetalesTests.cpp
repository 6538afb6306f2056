/*
 * Rebuilds plants, rocks and grass from fixed seeds and compares vertex and triangle counts,
 * heights and raw bytes with known values. The random generator is checked first, since several
 * tests repeat a builder's own draws to predict its result. Most tests then run the same seeds
 * through detail levels 0 to 2, where a higher number means a coarser mesh. The last test repeats
 * some builds on several threads and compares them with sequential ones.
 */
#include "Modelos/vegetales.h"
#include "Geo/splitmix.h"
#include "mallas_de_prueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>

using namespace mulvo::escena;
using namespace mulvo::prueba;
using geo::MallaGeo;
using geo::Vector3f;

namespace
{
	// Takes the highest Z over wood and foliage together. The search starts at 0, so empty meshes,
	// or ones wholly below the ground, give 0 and not a negative height.
	float altura_de(const FormaDeVegetal& F)
	{
		float A = 0;
		for (const MallaGeo* M : {&F.Madera, &F.Follaje})
			for (const Vector3f& P : M->Posiciones) A = std::max(A, P.Z);
		return A;
	}

	// Includes both ends of the 64-bit range, where adding to the generator's state or mixing in a
	// constant could wrap.
	const uint64_t Semillas[] = {0, 1, 0x7E44A5A7C9ull, 0xFFFFFFFFFFFFFFFFull, 123456789};
}

TEST(VegetalesTest, GeneratorDraws)
{
	// The state advances first and the draw hashes the new state, so starting from 0 leaves
	// exactly the increment in E.
	uint64_t E = 0;
	EXPECT_EQ(siguiente_sorteo(E), geo::splitmix64(0xD1B54A32D192ED03ull));
	EXPECT_EQ(E, 0xD1B54A32D192ED03ull);
	E = 5;
	const uint64_t Sorteo = geo::splitmix64(5 + 0xD1B54A32D192ED03ull);
	// The top 24 bits divided by 2^24 fit a float without rounding, and the largest result,
	// 16777215 / 16777216, stays below 1.
	EXPECT_EQ(siguiente_uniforme(E), float(Sorteo >> 40) / 16777216.f);
	for (int32_t I = 0; I < 1000; ++I)
	{
		const float U = uniforme_entre(E, 15.f, 23.f);
		ASSERT_GE(U, 15.f);
		ASSERT_LT(U, 23.f);
	}
}

TEST(VegetalesTest, GrassAndRockSizes)
{
	struct Caso { int32_t Detalle; size_t HierbaV, HierbaT, RocaV, RocaT; };
	// The rock counts match a subdivided icosahedron, 10 * 4^n + 2 vertices and 20 * 4^n
	// triangles: n = 3 gives 642 and 1280, n = 1 gives 42 and 80.
	const Caso Casos[] = {{0, 128, 96, 642, 1280}, {1, 54, 36, 162, 320}, {2, 16, 8, 42, 80}};
	for (const Caso& K : Casos)
		for (uint64_t S : Semillas)
		{
			const MallaGeo H = malla_de_hierba(S, K.Detalle);
			EXPECT_EQ(H.NumVertices(), K.HierbaV);
			EXPECT_EQ(H.NumTriangulos(), K.HierbaT);
			const MallaGeo R = malla_de_roca(S, K.Detalle);
			EXPECT_EQ(R.NumVertices(), K.RocaV);
			EXPECT_EQ(R.NumTriangulos(), K.RocaT);
		}
}

TEST(VegetalesTest, ConiferTiersAndHeight)
{
	struct Caso { int32_t Detalle, Pisos, Lados; };
	const Caso Casos[] = {{0, 8, 16}, {1, 5, 10}, {2, 3, 7}};
	for (const Caso& K : Casos)
		for (uint64_t S : Semillas)
		{
			const FormaDeVegetal F = forma_de_conifera(S, K.Detalle);
			// Detail 0 gives 8 * (1 + 4 * 16) = 520 vertices and 8 * 5 * 16 = 640 triangles.
			EXPECT_EQ(F.Follaje.NumVertices(), size_t(K.Pisos * (1 + 4 * K.Lados)));
			EXPECT_EQ(F.Follaje.NumTriangulos(), size_t(K.Pisos * 5 * K.Lados));
			// The drawn height places the apex of the last tier.
			uint64_t E = S ^ 0xC0A1FE2ull;
			// Repeats the builder's first draw, so the height has to stay the first value drawn
			// from this state; a draw placed before it would shift the expected height.
			const float A = uniforme_entre(E, 1050.f, 1650.f);
			EXPECT_NEAR(F.Altura, A, A * 1e-5f);
			// Exact equality holds only if Altura is the Z of a real vertex, whereas the drawn
			// height above needs a tolerance for rounding.
			EXPECT_EQ(F.Altura, altura_de(F));
			EXPECT_GE(F.RadioDeTronco, 15.f);
			EXPECT_LT(F.RadioDeTronco, 23.f);
		}
}

TEST(VegetalesTest, SameSeedSameBytesAndWellFormed)
{
	for (int32_t D = 0; D < 3; ++D)
		for (uint64_t S : Semillas)
		{
			const FormaDeVegetal Fr[2] = {forma_de_frondosa(S, D), forma_de_frondosa(S, D)};
			const FormaDeVegetal Co[2] = {forma_de_conifera(S, D), forma_de_conifera(S, D)};
			const FormaDeVegetal Ar[2] = {forma_de_arbusto(S, D), forma_de_arbusto(S, D)};
			// Each array decays to a pointer to its first element, so F[0] and F[1] are two
			// separate builds of one shape.
			for (const FormaDeVegetal* F : {Fr, Co, Ar})
			{
				EXPECT_TRUE(identicas(F[0].Madera, F[1].Madera));
				EXPECT_TRUE(identicas(F[0].Follaje, F[1].Follaje));
				// Compares the bits of the float, which is stricter than ==: 0 and -0 would count
				// as different.
				EXPECT_EQ(std::memcmp(&F[0].Altura, &F[1].Altura, sizeof(float)), 0);
				bien_formada(F[0].Madera, "madera");
				bien_formada(F[0].Follaje, "follaje");
				EXPECT_EQ(F[0].Altura, altura_de(F[0]));
			}
			EXPECT_TRUE(identicas(malla_de_roca(S, D), malla_de_roca(S, D)));
			EXPECT_TRUE(identicas(malla_de_hierba(S, D), malla_de_hierba(S, D)));
			bien_formada(malla_de_roca(S, D), "roca");
			bien_formada(malla_de_hierba(S, D), "hierba");
		}
	// Without these two checks, a builder that ignored its seed would pass all the comparisons
	// above.
	EXPECT_FALSE(identicas(malla_de_roca(1, 0), malla_de_roca(2, 0)));
	EXPECT_FALSE(identicas(forma_de_frondosa(1, 0).Follaje, forma_de_frondosa(2, 0).Follaje));
}

TEST(VegetalesTest, BroadleafDetailLevels)
{
	struct Caso { int32_t Detalle; int32_t Ramas; int32_t Lobulos; int32_t PuntosDeTronco, LadosDeTronco, LadosDeRama; size_t VerticesDeMasa; };
	const Caso Casos[] = {{0, 5, 22, 6, 12, 7, 42}, {1, 3, 10, 4, 8, 5, 42}, {2, 0, 3, 3, 6, 0, 12}};
	for (uint64_t S : Semillas)
	{
		const FormaDeVegetal Base = forma_de_frondosa(S, 0);
		for (const Caso& K : Casos)
		{
			const FormaDeVegetal F = forma_de_frondosa(S, K.Detalle);
			// The draws do not depend on the level: one shape at three sizes.
			EXPECT_EQ(F.RadioDeTronco, Base.RadioDeTronco);
			EXPECT_EQ(F.BaseDeCopa, Base.BaseDeCopa);
			EXPECT_GE(F.RadioDeTronco, 17.f);
			EXPECT_LT(F.RadioDeTronco, 27.f);
			// At detail 0 the trunk has 6 * 13 = 78 vertices and the branches 5 * 4 * 8 = 160, so
			// the wood has 238. Each ring has one vertex more than it has sides.
			const size_t Tronco = size_t(K.PuntosDeTronco * (K.LadosDeTronco + 1));
			const size_t Ramas = size_t(K.Ramas * (K.Detalle == 0 ? 4 : 3) * (K.LadosDeRama + 1));
			EXPECT_EQ(F.Madera.NumVertices(), Tronco + Ramas);
			// The central mass is finer than the others at detail 0 and 2: 162 + 27 * 42 = 1296
			// foliage vertices at detail 0, and 42 + 8 * 12 = 138 at detail 2.
			const size_t Central = K.Detalle == 0 ? 162 : 42;
			EXPECT_EQ(F.Follaje.NumVertices(), Central + size_t(5 + K.Lobulos) * K.VerticesDeMasa);
		}
		// The trunk starts below the ground.
		float MinZ = 1e9f;
		for (const Vector3f& P : Base.Madera.Posiciones) MinZ = std::min(MinZ, P.Z);
		EXPECT_LT(MinZ, -10.f);
	}
}

TEST(VegetalesTest, ShrubMassesAndStems)
{
	struct Caso { int32_t Detalle, Masas, VerticesDeMasa, Tallos, LadosDeTallo; };
	const Caso Casos[] = {{0, 7, 162, 4, 5}, {1, 4, 42, 2, 3}, {2, 2, 42, 2, 3}};
	for (const Caso& K : Casos)
		for (uint64_t S : Semillas)
		{
			const FormaDeVegetal F = forma_de_arbusto(S, K.Detalle);
			EXPECT_EQ(F.Follaje.NumVertices(), size_t(K.Masas * K.VerticesDeMasa));
			EXPECT_EQ(F.Madera.NumVertices(), size_t(K.Tallos * 3 * (K.LadosDeTallo + 1)));
			EXPECT_EQ(F.RadioDeTronco, 0.f);
			EXPECT_EQ(F.BaseDeCopa, 0.f);
		}
	// The first mass makes the same draws at every level.
	const FormaDeVegetal A = forma_de_arbusto(9, 1), B = forma_de_arbusto(9, 2);
	// Only levels 1 and 2 can be compared vertex by vertex, as both use masses of 42 vertices
	// while level 0 uses 162. The first 42 vertices are the first mass.
	for (size_t V = 0; V < 42; ++V) EXPECT_EQ(std::memcmp(&A.Follaje.Posiciones[V], &B.Follaje.Posiciones[V], sizeof(Vector3f)), 0);
}

TEST(VegetalesTest, RockIsSunkAndGrassStartsBelowTheGround)
{
	for (uint64_t S : Semillas)
	{
		const MallaGeo R = malla_de_roca(S, 1);
		float MinZ = 1e9f, MaxZ = -1e9f;
		for (const Vector3f& P : R.Posiciones)
		{
			MinZ = std::min(MinZ, P.Z);
			MaxZ = std::max(MaxZ, P.Z);
		}
		EXPECT_LT(MinZ, 0.f);
		EXPECT_GT(MaxZ, 0.f);
		EXPECT_GT(-MinZ, MaxZ * 0.5f); // sunk by 0.38 of the vertical semi-axis
		const MallaGeo H = malla_de_hierba(S, 0);
		EXPECT_FLOAT_EQ(H.Posiciones[0].Z, -2.f);
		for (const Vector3f& N : H.Normales) EXPECT_GT(N.Z, 0.9f); // shaded as a dome
	}
}

TEST(VegetalesTest, GeneratedMeshNamesAndSeeds)
{
	struct Caso { uint8_t Tipo; int32_t Variante; const char* Nombre; };
	// Type 5 has no name of its own and yields a question mark in the name, with the variant still
	// appended.
	const Caso Casos[] = {{0, 0, "SM_Mulvo_frondosa_0"}, {1, 2, "SM_Mulvo_conifera_2"}, {2, 1, "SM_Mulvo_arbusto_1"},
	                      {3, 0, "SM_Mulvo_roca_0"},     {4, 2, "SM_Mulvo_hierba_2"},   {5, 0, "SM_Mulvo_?_0"}};
	for (const Caso& K : Casos) EXPECT_EQ(nombre_de_malla_de_vegetal(K.Tipo, K.Variante), K.Nombre);
	EXPECT_EQ(semilla_de_vegetal(0, 0), geo::splitmix64(0x7E44A5A7C9ull));
	// The constant is splitmix64's increment 0x9E3779B97F4A7C15 plus the offset 0x7E44A5A7C9,
	// already summed, so the finaliser alone must give the full hash.
	EXPECT_EQ(semilla_de_vegetal(3, 2), geo::fin_splitmix64(3 * 4096 + 2 + 0x9E377A37C3F023DEull));
	// The variant is added as a signed number: type 1 with variant -1 gives the key 4095.
	EXPECT_EQ(semilla_de_vegetal(1, -1), geo::splitmix64(4096 - 1 + 0x7E44A5A7C9ull));
}

TEST(VegetalesTest, WorkerThreadsBuildTheSameBytes)
{
	// The builders run on worker threads: concurrent builds, first uses of the shared
	// spheres included, give the meshes of a plain sequential build.
	std::vector<FormaDeVegetal> Hilos(8);
	std::vector<MallaGeo> Rocas(8);
	{
		// Both vectors already have their full size and each thread writes only its own element,
		// so no lock is needed. The joins must finish before the results are read.
		std::vector<std::thread> T;
		for (int32_t I = 0; I < 8; ++I)
			T.emplace_back([&, I] {
				Hilos[size_t(I)] = forma_de_frondosa(uint64_t(I % 2), I % 3);
				Rocas[size_t(I)] = malla_de_roca(uint64_t(I % 2), I % 3);
			});
		for (std::thread& H : T) H.join();
	}
	for (int32_t I = 0; I < 8; ++I)
	{
		EXPECT_TRUE(identicas(Hilos[size_t(I)].Follaje, forma_de_frondosa(uint64_t(I % 2), I % 3).Follaje)) << I;
		EXPECT_TRUE(identicas(Rocas[size_t(I)], malla_de_roca(uint64_t(I % 2), I % 3))) << I;
	}
}
