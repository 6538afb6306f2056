/*
 * Checks the things people carry: their weights and text records, and the meshes drawn for loads,
 * single objects, tools and hands. Weight follows the exact quantity, while the mesh draws a
 * number of units held between one and the load's capacity. Meshes depend on nothing but their
 * arguments, so the tests compare them bit for bit, count their vertices, or measure known vertex
 * ranges. Those ranges rely on the order in which a mesh adds its pieces, so reordering pieces
 * breaks the position checks even when the shape is unchanged.
 */
#include "Modelos/cargas.h"
#include "Geo/splitmix.h"
#include "mallas_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace mulvo::escena;
using namespace mulvo::prueba;

namespace
{
	// The first N entries of each array of A equal those of B.
	bool empieza_por(const geo::MallaGeo& Larga, const geo::MallaGeo& Corta)
	{
		// The size test comes first so that memcmp never reads past the end of the longer array.
		// Bytes are compared, so floats must match exactly, with no tolerance.
		auto Prefijo = [](const auto& X, const auto& Y) {
			return X.size() >= Y.size() && std::memcmp(X.data(), Y.data(), Y.size() * sizeof(Y[0])) == 0;
		};
		// An empty mesh is a prefix of anything, so it is refused; otherwise a load that drew
		// nothing would pass.
		return Corta.NumVertices() > 0 && Prefijo(Larga.Posiciones, Corta.Posiciones) && Prefijo(Larga.Colores, Corta.Colores) &&
		       Prefijo(Larga.Indices, Corta.Indices);
	}

	// The middle of the y extent of vertices [Desde, Hasta).
	float y_media(const geo::MallaGeo& M, size_t Desde, size_t Hasta)
	{
		// This is the midpoint of the two extremes, not the mean of the vertices. An empty range
		// gives 0, so callers must pass a range that really holds vertices.
		float Menor = 1e9f, Mayor = -1e9f;
		for (size_t V = Desde; V < Hasta; ++V)
		{
			Menor = std::min(Menor, M.Posiciones[V].Y);
			Mayor = std::max(Mayor, M.Posiciones[V].Y);
		}
		return 0.5f * (Menor + Mayor);
	}
}

TEST(CargasTest, WeightsAndRecords)
{
	struct Caso { CosaDeCarga Cosa; int32_t Cantidad; double Kilos; };
	// Weight is quantity times a unit weight, for example 3 units of load 2 at 10 kilos make 30.
	// Zero or negative quantities and unknown loads weigh nothing.
	const Caso Casos[] = {{2, 3, 30}, {2, 0, 0}, {2, -4, 0}, {1, 6, 15}, {3, 4, 24}, {4, 5, 3}, {5, 2, 30}, {0, 5, 0}, {6, 3, 0}, {255, 1, 0}};
	for (const Caso& C : Casos) EXPECT_DOUBLE_EQ(peso_de_carga(C.Cosa, C.Cantidad), C.Kilos) << int(C.Cosa) << " " << C.Cantidad;
	for (CosaDeCarga Nada : {0, 6, 200})
	{
		const FichaDeCarga F = ficha_de_carga(Nada);
		EXPECT_TRUE(F.Singular.empty() && F.Plural.empty() && F.Descripcion.empty());
		EXPECT_EQ(F.Largo + F.Ancho + F.Alto, 0.0);
	}
	const FichaDeCarga Agua = ficha_de_carga(CargaAgua);
	EXPECT_EQ(Agua.Plural, "cubos de agua");
	EXPECT_EQ(Agua.Forma, 2);
	EXPECT_EQ(Agua.Alto, 32.0);
	EXPECT_EQ(ficha_de_carga(CargaTierra).Descripcion, "Tierra de cavar: rellena hoyos y bancales.");
	EXPECT_EQ(ficha_de_carga(CargaLena).Singular, "tronco");
}

TEST(CargasTest, UnitsDrawn)
{
	// A stone is one level-2 mass of 162 vertices; a log a cylinder and two cut faces.
	struct Caso { CosaDeCarga Cosa; int32_t Cantidad; uint32_t Vertices; };
	// Unlike the weight, the mesh of a known load never drops to nothing: 0 or -2 stones still
	// draw one. Above capacity it stops growing, so 10 stones draw 4 and 9 logs draw 6. Unknown
	// loads give an empty mesh.
	const Caso Casos[] = {{CargaPiedra, 0, 162}, {CargaPiedra, 1, 162}, {CargaPiedra, 10, 4 * 162}, {CargaPiedra, -2, 162},
	                      {CargaLena, 0, 27 + 2 * 42}, {CargaLena, 9, 6 * (27 + 2 * 42)}, {CargaAgua, 5, 2 * (45 + 42 + 162 + 2 * 18)},
	                      {CargaTierra, 1, 45 + 162 + 2 * 18}, {CargaNada, 3, 0}, {6, 3, 0}};
	for (const Caso& C : Casos) EXPECT_EQ(geo::malla_de_carga(C.Cosa, C.Cantidad, 5).NumVertices(), C.Vertices) << int(C.Cosa) << " " << C.Cantidad;
	for (CosaDeCarga C = 1; C <= 5; ++C)
		for (int32_t N = 1; N <= capacidad_de_carga(C); ++N)
		{
			const geo::MallaGeo M = geo::malla_de_carga(C, N, 0xabc);
			bien_formada(M, "carga");
			EXPECT_TRUE(identicas(M, geo::malla_de_carga(C, N, 0xabc)));
		}
	EXPECT_EQ(capacidad_de_carga(CargaLena), 6);
	EXPECT_EQ(capacidad_de_carga(CargaAgua), 2);
}

TEST(CargasTest, MoreUnitsKeepTheFirstOnes)
{
	// With the seed fixed, adding a unit may only append to the arrays. These three loads keep
	// that rule; buckets and baskets do not, because the first one changes place when a second
	// arrives.
	for (CosaDeCarga C : {CargaLena, CargaPiedra, CargaComida})
		for (int32_t N = 1; N < capacidad_de_carga(C); ++N)
			EXPECT_TRUE(empieza_por(geo::malla_de_carga(C, N + 1, 77), geo::malla_de_carga(C, N, 77))) << int(C) << " " << N;
	// A basket alone is carried in front (y 0), a bucket alone from the right hand (y 17); a second one of
	// either puts one in each hand, at y -17 and 17.
	for (CosaDeCarga C : {CargaAgua, CargaTierra})
	{
		const geo::MallaGeo Uno = geo::malla_de_carga(C, 1, 0), Dos = geo::malla_de_carga(C, 2, 0);
		EXPECT_NEAR(y_media(Uno, 0, 45), C == CargaAgua ? 17.f : 0.f, 1e-4f);
		// Each container's vertices are stored together, so the second one begins at half the
		// vertex count. The first 45 vertices of each half are enough to tell which side it hangs
		// on.
		EXPECT_NEAR(y_media(Dos, 0, 45), -17.f, 1e-4f);
		EXPECT_NEAR(y_media(Dos, Dos.NumVertices() / 2, Dos.NumVertices() / 2 + 45), 17.f, 1e-4f);
	}
}

TEST(CargasTest, CarriedThingsToolsAndHands)
{
	EXPECT_EQ(geo::malla_de_cosa(0, 1).NumVertices(), 0u);
	EXPECT_EQ(geo::malla_de_cosa(8, 1).NumVertices(), 0u);
	EXPECT_EQ(geo::malla_de_herramienta(10).NumVertices(), 0u);
	EXPECT_EQ(geo::malla_de_herramienta(255).NumVertices(), 0u);
	EXPECT_TRUE(identicas(geo::malla_de_cosa(1, 9), geo::malla_de_carga(CargaComida, 4, 9)));
	EXPECT_EQ(geo::malla_de_cosa(4, 0).NumTriangulos(), 8u * 12u); // eight bricks
	for (uint8_t C = 1; C <= 7; ++C)
	{
		const geo::MallaGeo M = geo::malla_de_cosa(C, 3);
		EXPECT_GT(M.NumTriangulos(), 0u) << int(C);
		bien_formada(M, "cosa");
	}
	for (uint8_t H = 0; H < 10; ++H)
	{
		const geo::MallaGeo M = geo::malla_de_herramienta(H);
		EXPECT_GT(M.NumTriangulos(), 0u) << int(H);
		bien_formada(M, "herramienta");
	}
	// The ladder: two rails and seven rungs of six-sided cylinders.
	EXPECT_EQ(geo::malla_de_herramienta(9).NumVertices(), 9u * 21u);

	// The two hands mirror each other; the sleeve's colour follows the seed.
	const geo::MallaGeo I = geo::malla_de_mano(-1.f, 4), D = geo::malla_de_mano(1.f, 4);
	ASSERT_EQ(I.NumVertices(), D.NumVertices());
	bien_formada(I, "mano");
	// The thumb is added last, so it is found as the final 42 vertices. Its side is opposite in
	// sign to the hand's: hand -1 has it at y 3.2.
	EXPECT_NEAR(y_media(I, I.NumVertices() - 42, I.NumVertices()), 3.2f, 1e-3f); // the thumb
	EXPECT_NEAR(y_media(D, D.NumVertices() - 42, D.NumVertices()), -3.2f, 1e-3f);
	int32_t Azules = 0;
	for (uint64_t S = 0; S < 64; ++S)
	{
		const geo::MallaGeo M = geo::malla_de_mano(1.f, S);
		const bool Azul = M.Colores[0].B > M.Colores[0].R;
		// The colour must follow the parity of this hash exactly, so changing the constant here or
		// in the mesh code alone breaks the match.
		EXPECT_EQ(Azul, mulvo::escena::geo::splitmix64(S ^ 0x3a40) % 2 == 0);
		Azules += Azul;
	}
	// The seeds are fixed, so this cannot fail by chance. The wide limits ask only that both
	// colours turn up reasonably often among 64 hands.
	EXPECT_GT(Azules, 10);
	EXPECT_LT(Azules, 54);
}
