/*
 * Checks two separate pieces of scene geometry against fixed numbers: the reach and box of a house
 * telephone, and the row of three-block posts along a road axis. Stations along the axis are
 * worked out first; hitos_de_arista then leaves out posts beyond the cell square and stands the
 * rest on listed ground. Telephone lengths are in centimetres, road lengths in millimetres.
 */
#include "Manos/telefono_de_casa.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Urbanismo/hitos_de_arista.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(TelefonoDeCasa, OfferedWithinFourAndAHalfMetresWhateverTheHeight)
{
	// A house 1,000 cm long turned a quarter: its x axis points along world +y.
	const FTransform Casa(FRotator(0, 90, 0), FVector(500, 200, 30));
	const FVector Telefono(500, 200 + 660, 30 + 140);
	struct Caso
	{
		double Distancia, Altura;
		bool Ofrecido;
	};
	for (const Caso C : {Caso{449, 0, true}, Caso{449, 900, true}, Caso{451, 0, false}, Caso{0, 0, true}})
	{
		FVector Min, Max;
		// The offset runs along world x and z: 449 across and 900 up still passes, so only the
		// distance on plan counts.
		const bool B = telefono_de_casa_a_mano(Telefono + FVector(C.Distancia, 0, C.Altura), Casa, 1000.f, 140.f, Min, Max);
		EXPECT_EQ(B, C.Ofrecido) << C.Distancia;
		if (B)
		{
			EXPECT_NEAR(Min.X, Telefono.X - 50, 1e-3);
			EXPECT_NEAR(Max.Y, Telefono.Y + 50, 1e-3);
			EXPECT_NEAR(Max.Z - Min.Z, 210, 1e-3);
			EXPECT_NEAR(Min.Z, Telefono.Z, 1e-3);
		}
	}
}

TEST(HitosDeArista, OnePostEveryTenMetresBothEnds)
{
	struct Caso
	{
		double Desde, Hasta;
		size_t Postes;
	};
	// A leftover shorter than the spacing adds no post: 25,000 gives 3, not 4. A short stretch of
	// 9,000 still gets both ends, and a zero length gives one post.
	for (const Caso C : {Caso{0, 9000, 2}, Caso{0, 25000, 3}, Caso{1000, 1000, 1}, Caso{0, 100000, 11}})
		EXPECT_EQ(estaciones_de_hitos(C.Desde, 500, C.Hasta, 500, 1e9).size(), C.Postes) << C.Hasta;
	const std::vector<EstacionDeHito> H = estaciones_de_hitos(95000, 0, 115000, 2000, 100000);
	ASSERT_EQ(H.size(), 3u);
	EXPECT_EQ(H[1].Abscisa, 100000); // held within the axis
	EXPECT_EQ(H[2].Abscisa, 100000);
	// The side offset follows the unheld station: 105,000 is halfway, so 1000, although the
	// station itself is held to 100,000.
	EXPECT_EQ(H[1].Lateral, 1000);
}

TEST(HitosDeArista, ThreeStackedBlocksPerPostOnTheNearestListedGround)
{
	TramoDeCalzada Eje;
	Eje.Puntos = {{0, 0}, {100000, 0}};
	const CuadroDeCelda Cuadro{-1000, -5000, 60000};
	struct Caso
	{
		double Hasta;
		int32_t Postes;
	};
	for (const Caso C : {Caso{0, 1}, Caso{9000, 2}, Caso{25000, 3}, Caso{100000, 6}}) // past x = 59 m the posts leave the square
	{
		std::vector<InstanciaDeHito> I;
		EXPECT_EQ(hitos_de_arista(Eje, 0, 2000, C.Hasta, 2000, Cuadro, {}, nullptr, I), C.Postes) << C.Hasta;
		EXPECT_EQ(I.size(), size_t(3 * C.Postes));
	}
	// Ground from the nearest listed point within 15 m; beyond it, and without a mesh, 0.
	std::vector<InstanciaDeHito> I;
	ASSERT_EQ(hitos_de_arista(Eje, 0, 2000, 25000, 2000, Cuadro, {{0, 3000, 800}, {9000, 2000, 500}}, nullptr, I), 3);
	ASSERT_EQ(I.size(), 9u);
	EXPECT_EQ(I[0].X, 0);
	EXPECT_EQ(I[0].Y, 2000); // to the left of the axis running along +x
	EXPECT_EQ(I[0].Z0, 800);
	EXPECT_EQ(I[3].Z0, 500);
	// The third post, at 25,000, is 16,000 from the listed point at x = 9000, past the 15,000
	// limit.
	EXPECT_EQ(I[6].Z0, 0);
	const double Lados[3] = {180, 140, 100}, Techos[3] = {450, 550, 700};
	for (int K = 0; K < 3; ++K)
	{
		EXPECT_EQ(I[K].Lado, Lados[K]);
		EXPECT_EQ(I[K].Z1 - I[0].Z0, Techos[K]);
		EXPECT_EQ(I[K].DirX, 1.0);
	}
	EXPECT_EQ(I[1].TexturaU, 0.003359375982981874);
	EXPECT_EQ(I[2].TexturaU, I[0].TexturaU);
}
