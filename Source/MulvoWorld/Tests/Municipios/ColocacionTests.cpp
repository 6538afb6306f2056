#include "Aldea/colocacion_en_el_pueblo.h"
#include "RedVial/eje_via.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	SitioDelPueblo Casa(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, PuntoDelPueblo Puerta, PuntoDelPueblo Entrada, uint8_t Clase = 9)
	{
		SitioDelPueblo S;
		S.Clase = Clase;
		S.X0 = X0; S.Y0 = Y0; S.X1 = X1; S.Y1 = Y1;
		S.Puerta = Puerta;
		S.Entrada = Entrada;
		return S;
	}
}

TEST(ColocacionTest, ObjectInFrontOfALonePlace)
{
	// Door on the east face: straight ahead, 1,000 + 5,200 mm beyond the entrance.
	std::vector<SitioDelPueblo> S = {Casa(-5000, -5000, 5000, 5000, {5000, 0}, {7000, 0})};
	int64_t P[2];
	ASSERT_TRUE(colocar_objeto(S, 0, P));
	EXPECT_EQ(P[0], 7000 + 6200);
	EXPECT_EQ(P[1], 0);
	// Door and entrance on one point: along +x.
	S[0].Entrada = S[0].Puerta;
	ASSERT_TRUE(colocar_objeto(S, 0, P));
	EXPECT_EQ(P[0], 5000 + 6200);
	EXPECT_FALSE(colocar_objeto(S, 3, P));
}

TEST(ColocacionTest, ABlockedSpotTurnsOrMovesOn)
{
	std::vector<SitioDelPueblo> S = {Casa(-5000, -5000, 5000, 5000, {5000, 0}, {7000, 0}),
	                                  Casa(10000, -3000, 16000, 3000, {10000, 0}, {8000, 0})};
	int64_t P[2];
	ASSERT_TRUE(colocar_objeto(S, 0, P));
	// Not in front any more, and clear of the second house by the clearance.
	const int64_t Q[2] = {P[0], P[1]};
	EXPECT_TRUE(segmento_libre_de_sitios(S, Q, Q, 5200, -1));
	EXPECT_FALSE(P[0] == 13200 && P[1] == 0);
}

TEST(ColocacionTest, ClearanceRules)
{
	std::vector<SitioDelPueblo> S = {Casa(0, 0, 2000, 2000, {}, {}), Casa(100000, 0, 120000, 20000, {}, {}, 3)};
	S[1].Edificio = 0; // neither building nor open ground: ignored
	const int64_t A[2] = {-3400, 1000}, B[2] = {-3200, 1000};
	// A small house gets at most 3,300 mm of a 5,200 mm clearance.
	EXPECT_TRUE(segmento_libre_de_sitios(S, A, A, 5200, -1));
	EXPECT_FALSE(segmento_libre_de_sitios(S, B, B, 5200, -1));
	EXPECT_TRUE(segmento_libre_de_sitios(S, B, B, 5200, 0)); // skipped
	const int64_t C[2] = {110000, 10000};
	EXPECT_TRUE(segmento_libre_de_sitios(S, C, C, 5200, -1));
	// A segment that crosses a place is not free even when its ends are far away.
	const int64_t D[2] = {1000, -50000}, E[2] = {1000, 50000};
	EXPECT_FALSE(segmento_libre_de_sitios(S, D, E, 0, -1));
}

TEST(ColocacionTest, OrientedBoxAndFootprint)
{
	SitioDelPueblo S;
	S.PonerCajaGirada(1000.0, 2000.0, 300.0, 100.0, 0.0, 1.0); // a quarter turn
	EXPECT_EQ(S.X0, 900);
	EXPECT_EQ(S.X1, 1100);
	EXPECT_EQ(S.Y0, 1700);
	EXPECT_EQ(S.Y1, 2300);
	EXPECT_TRUE(S.Contiene(1000, 2250, 0));
	EXPECT_FALSE(S.Contiene(1150, 2000, 0));
	const ContornoDeSitio C = SitioDelPueblo::Contorno(S, 10, 20);
	EXPECT_NEAR(C.Esquinas[0].X, 1000 + 100 + 10, 1e-9); // R(-L, -W) with the quarter turn
	EXPECT_NEAR(C.Esquinas[0].Y, 2000 - 300 + 20, 1e-9);
	EXPECT_NEAR(C.CentroX, 1010, 1e-9);
	const int64_t A[2] = {800, 2400}, B[2] = {1200, 2400};
	EXPECT_FALSE(S.CruzaSegmento(A, B, 0));
	EXPECT_TRUE(S.CruzaSegmento(A, B, 150));
}

TEST(ColocacionTest, TownExtensionFit)
{
	const int64_t Sitio[2] = {0, 0}, Centro[2] = {0, 0};
	// The strip spans v from -57,500 to 56,500 across; a road along y at x = 2,000 blocks it.
	EjeVia Eje;
	Eje.X0 = -500000; Eje.Y0 = 56500 + 5000 + 3000; Eje.X1 = 500000; Eje.Y1 = Eje.Y0;
	Eje.SemiAncho = 5000;
	Eje.Clase = 1;
	EXPECT_TRUE(cabe_el_ensanche(Sitio, 1.0, 0.0, std::vector<EjeVia>{Eje}, {}, Centro, 0));
	Eje.Y0 = Eje.Y1 = Eje.Y0 - 1;
	EXPECT_FALSE(cabe_el_ensanche(Sitio, 1.0, 0.0, std::vector<EjeVia>{Eje}, {}, Centro, 0));
	Eje.Clase = 8;
	EXPECT_TRUE(cabe_el_ensanche(Sitio, 1.0, 0.0, std::vector<EjeVia>{Eje}, {}, Centro, 0));
	EXPECT_FALSE(cabe_el_ensanche(Sitio, 1.0, 0.0, std::vector<EjeVia>{}, {}, Centro, 150000));
	EXPECT_TRUE(cabe_el_ensanche(Sitio, 1.0, 0.0, std::vector<EjeVia>{}, {}, Centro, 190000));
	std::vector<SitioDelPueblo> Casas = {Casa(100000, 0, 102000, 2000, {}, {})};
	EXPECT_FALSE(cabe_el_ensanche(Sitio, 1.0, 0.0, std::vector<EjeVia>{}, Casas, Centro, 0));
}
