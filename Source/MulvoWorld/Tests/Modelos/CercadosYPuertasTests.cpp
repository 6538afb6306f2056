#include "Campo/cercados_y_puertas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	const MuestreoDeCercado Llano = [](double, double) { return 0.0; };

	float z_maxima(const geo::MallaGeo& M)
	{
		float Z = -1e9f;
		for (const geo::Vector3f& P : M.Posiciones) Z = std::max(Z, P.Z);
		return Z;
	}
}

TEST(CercadosYPuertasTest, GatesBySegmentLength)
{
	struct Caso { double Largo; int32_t Ano; size_t Puertas; double Hueco; float AltoDeHoja; };
	for (const Caso& C : {Caso{11999, 1990, 0, 0, 0}, Caso{12000, 1990, 1, 1200, 1100}, Caso{24999, 1970, 1, 1200, 1100},
	                      Caso{25000, 1990, 1, 4000, 1250}})
	{
		MallasDeCercado S;
		cercado_con_puertas(S, {LindeDeFinca{0, 0, C.Largo, 0, CercaAlambre}}, Llano, C.Ano);
		ASSERT_EQ(S.Puertas.size(), C.Puertas) << C.Largo;
		if (C.Puertas == 0) continue;
		EXPECT_EQ(S.Puertas[0].Ancha, C.Largo >= 25000);
		EXPECT_GE(S.Puertas[0].X, 0.33 * C.Largo);
		EXPECT_LE(S.Puertas[0].X, 0.67 * C.Largo);
		// The leaf alone, in its own set, shows the opening and the height.
		MallasDeCercado Hoja;
		hoja_de_puerta(Hoja, 0, 0, C.Hueco, 0, 0, 0, C.Ano >= 1975, C.AltoDeHoja);
		const geo::MallaGeo& M = C.Ano >= 1975 ? Hoja.Galvanizado : Hoja.Madera;
		EXPECT_FLOAT_EQ(z_maxima(M), C.AltoDeHoja * 0.1f);
	}
	// The same segments, year and ground give the same fences.
	MallasDeCercado A, B;
	const std::vector<LindeDeFinca> L = {{0, 0, 40000, 0, CercaMalla}, {0, 0, 0, 30000, CercaPiedra}, {5000, 0, 5000, 14000, CercaAlambre}};
	cercado_con_puertas(A, L, Llano, 1990);
	cercado_con_puertas(B, L, Llano, 1990);
	EXPECT_EQ(A.Liso.Posiciones.size(), B.Liso.Posiciones.size());
	ASSERT_EQ(A.Puertas.size(), 3u);
	EXPECT_EQ(A.Puertas[1].X, B.Puertas[1].X);
}

TEST(CercadosYPuertasTest, LeavesPostsAndShortStretches)
{
	// Before 1975 a wooden leaf of four bars, from 1975 a galvanised one of five: bars, two stiles and a brace, 20 vertices each.
	MallasDeCercado Madera, Metal;
	hoja_de_puerta(Madera, 0, 0, 1200, 0, 0, 0, false, 1100);
	hoja_de_puerta(Metal, 0, 0, 1200, 0, 0, 0, true, 1100);
	EXPECT_EQ(Madera.Madera.Posiciones.size(), 7u * 20u);
	EXPECT_EQ(Metal.Galvanizado.Posiciones.size(), 8u * 20u);

	// A stub under 500 adds nothing; a stone wall's gate gets square pillars (stone), not posts.
	MallasDeCercado S;
	tramo_de_cercado(S, LindeDeFinca{0, 0, 499, 0, CercaAlambre}, Llano);
	EXPECT_TRUE(S.Madera.Posiciones.empty());
	EXPECT_TRUE(S.Liso.Posiciones.empty());
	MallasDeCercado Muro;
	cercado_con_puertas(Muro, {LindeDeFinca{0, 0, 15000, 0, CercaPiedra}}, Llano, 1990);
	ASSERT_EQ(Muro.Puertas.size(), 1u);
	EXPECT_EQ(Muro.Madera.Posiciones.size(), 0u);
	EXPECT_EQ(Muro.Galvanizado.Posiciones.size(), 8u * 20u); // only the leaf
	// Boundary stones never get a gate; one stone every 50 m, at least one.
	MallasDeCercado Mojones;
	cercado_con_puertas(Mojones, {LindeDeFinca{0, 0, 120000, 0, CercaMojones}}, Llano, 1990);
	EXPECT_TRUE(Mojones.Puertas.empty());
	EXPECT_EQ(Mojones.Piedra.Posiciones.size(), 2u * 20u);
	// A post-and-rail stretch of 6 m: three posts, four rails of two boards between each pair.
	MallasDeCercado Valla;
	tramo_de_cercado(Valla, LindeDeFinca{0, 0, 6000, 0, CercaAlambre}, Llano);
	EXPECT_EQ(Valla.Madera.Posiciones.size(), 3u * 24u);
	EXPECT_EQ(Valla.Liso.Indices.size(), 2u * 4u * 2u * 12u);
}
