#include "Campo/labores.h"
#include "Campo/marco_de_parcelas.h"
#include "Campo/parcelas.h"
#include "Ferrocarril/desplazamiento_aleatorio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace mulvo::escena;

namespace
{
	constexpr uint64_t Semillas[] = {0, 1, 7, 0xdeadbeefULL, 0xffffffffffffffffULL};
	constexpr uint64_t BitRustico = uint64_t(1) << 63;
}

TEST(ParcelasTest, PrecedenceOfRoadHomeSitesAndFields)
{
	struct Caso { int64_t X, Y; bool Via; uint64_t Id; std::string_view Uso; ClaseDeDueno Dueno; };
	const Caso Casos[] = {
		{-18000, -13000, false, 2, "vivienda", DuenoJugador},
		{9999, 14999, false, 2, "vivienda", DuenoJugador},
		{0, 0, true, 1, "via publica", DuenoAyuntamiento},          // a road inside the home plot
		{-300000, 200000, true, 1, "via publica", DuenoAyuntamiento}, // and on a field
		{30000, -21500, false, 115, "comercio", DuenoParticular},    // shop and hardware shop at equal distance: the earlier row
		{18000, 6000, false, 106, "plaza publica", DuenoAyuntamiento},
		{45000, -45000, false, 117, "solar en obras", DuenoParticular},
		{5000, 9000, false, 2, "vivienda", DuenoJugador}, // a fence: no site, and the home covers it anyway
	};
	for (const Caso& C : Casos)
	{
		const Parcela P = parcela_en(C.X, C.Y, 7, C.Via);
		EXPECT_EQ(P.Id, C.Id) << C.X << "," << C.Y;
		EXPECT_EQ(nombre_de_uso_del_suelo(P.Uso), C.Uso) << C.X << "," << C.Y;
		EXPECT_EQ(P.Dueno, C.Dueno) << C.X << "," << C.Y;
		EXPECT_EQ(P.Urbana, 1);
	}
	const Parcela Via = parcela_en(500, 700, 7, true);
	EXPECT_EQ(Via.Referencia, "dominio publico");
	EXPECT_EQ(Via.X0, -1500);
	EXPECT_EQ(Via.Y1, 2700);
	EXPECT_EQ(parcela_en(30000, -21500, 7, false).NombreDeDueno, "el tendero");
	EXPECT_EQ(parcela_en(18000, 6000, 7, false).Referencia, "dominio publico");
	EXPECT_EQ(parcela_en(22000, 8000, 7, false).IndiceDeDueno, 4); // a neighbour's house: row mod 12

	// The home's upper bounds are open.
	EXPECT_NE(parcela_en(10000, 0, 7, false).Id, 2u);
	EXPECT_NE(parcela_en(0, 15000, 7, false).Id, 2u);
}

TEST(ParcelasTest, RusticLatticeOwnersAndBounds)
{
	for (const uint64_t S : Semillas)
	{
		// Column -1, row 0 is the player's own dry field, wherever its boundaries fall.
		const Parcela Propia = parcela_en(linde_de_columna(S, -1), linde_de_fila(S, -1, 0), S, false);
		EXPECT_EQ(Propia.Dueno, DuenoJugador);
		EXPECT_EQ(nombre_de_uso_del_suelo(Propia.Uso), "labor de secano");
		EXPECT_EQ(Propia.Urbana, 0);

		for (int64_t N = -4; N <= 4; ++N)
			for (int64_t M = -4; M <= 4; ++M)
			{
				// A point on a boundary belongs to the parcel east and north of it.
				const int64_t X = linde_de_columna(S, N), Y = linde_de_fila(S, N, M);
				const Parcela P = referencia_rustica(X, Y, S);
				ASSERT_GE(P.Id, BitRustico);
				EXPECT_EQ(P.X0, X);
				EXPECT_EQ(P.Y0, Y);
				EXPECT_EQ(P.X1, linde_de_columna(S, N + 1));
				EXPECT_EQ(P.Y1, linde_de_fila(S, N, M + 1));
				EXPECT_EQ(referencia_rustica(X - 1, Y, S).X1, X);
				EXPECT_EQ(referencia_rustica(X, Y - 1, S).Y1, Y);
				if (std::max(std::abs(N), std::abs(M)) < 3) { EXPECT_NE(P.Dueno, DuenoComunal) << N << "," << M; }
				EXPECT_EQ(P.IndiceDeDueno >= 0, P.Dueno == DuenoParticular);
				EXPECT_EQ(P.Referencia.size(), 14u);
				EXPECT_EQ(P.Referencia.substr(0, 6), referencia_rustica(0, 0, S).Referencia.substr(0, 6));
			}
	}
	// Rows 100 apart share a number, not an identifier.
	const Parcela A = referencia_rustica(500, linde_de_fila(7, 0, 3), 7);
	const Parcela B = referencia_rustica(500, linde_de_fila(7, 0, 103), 7);
	EXPECT_EQ(A.NumeroDeParcela, B.NumeroDeParcela);
	EXPECT_NE(A.Id, B.Id);
	// Another world, other references.
	EXPECT_NE(referencia_rustica(500, 500, 1).Referencia, referencia_rustica(500, 500, 2).Referencia);
}

TEST(ParcelasTest, ReferencesPrintTheirFields)
{
	// Column -60 lies in polygon -5, printed with its sign in three places.
	const Parcela P = referencia_rustica(linde_de_columna(3, -60), linde_de_fila(3, -60, 2), 3);
	EXPECT_EQ(P.Poligono, -5);
	EXPECT_EQ(P.NumeroDeParcela, 3);
	EXPECT_EQ(P.Referencia.substr(5), "A-0500003");
	// Column 4000: polygon 1010 prints its remainder 010.
	EXPECT_EQ(referencia_rustica(linde_de_columna(3, 4000), 0, 3).Referencia.substr(5, 4), "A010");

	const std::string Casa = referencia_urbana(9, 1), Sitio = referencia_urbana(9, 17);
	ASSERT_EQ(Casa.size(), 14u);
	EXPECT_EQ(Casa.substr(0, 9), Sitio.substr(0, 9));
	EXPECT_EQ(Casa.substr(9, 4), "0001");
	EXPECT_EQ(Sitio.substr(9, 4), "0017");
	for (const char L : {Casa[7], Casa[8], Casa[13]}) EXPECT_TRUE(L >= 'A' && L <= 'Z' && L != 'I' && L != 'O');
	EXPECT_EQ(parcela_en(0, 0, 9, false).Referencia, Casa);
}

TEST(ParcelasTest, OffsetsStayWithinTwentyFiveMetres)
{
	std::set<int64_t> Vistos;
	for (int64_t I = -200; I <= 200; ++I)
	{
		const int64_t D = desplazamiento_aleatorio(42, I, 81);
		ASSERT_GE(D, -25000);
		ASSERT_LE(D, 24999);
		Vistos.insert(D);
	}
	EXPECT_GT(Vistos.size(), 390u);
	EXPECT_EQ(desplazamiento_aleatorio(42, -7, 3), desplazamiento_aleatorio(42, -7, 3));
}

TEST(ParcelasTest, DistanceToTheRectangle)
{
	Parcela P;
	P.X0 = 0, P.Y0 = 0, P.X1 = 1000, P.Y1 = 2000;
	struct Caso { int64_t X, Y; double D; };
	const Caso Casos[] = {{500, 500, 0}, {1000, 2000, 0}, {-300, 1000, 300}, {1000, 2400, 400}, {-300, -400, 500}, {1300, 2400, 500}};
	for (const Caso& C : Casos) EXPECT_DOUBLE_EQ(distancia_a_parcela(P, C.X, C.Y), C.D) << C.X << "," << C.Y;
}

TEST(ParcelasTest, ArableLandThroughTheCapturedFrame)
{
	const uint64_t S = 11;
	const int64_t Xc = linde_de_columna(S, -1) + 1000, Yc = linde_de_fila(S, -1, 0) + 1000; // the player's field
	MarcoDeParcelas Marco;
	Marco.Semilla = S;
	EXPECT_TRUE(Marco.EsTierraDeLabor(Xc, Yc));
	EXPECT_FALSE(Marco.EsTierraDeLabor(0, 0)); // the home

	// A frame turned a quarter and moved, seen from a moved origin: the same field point.
	Marco.OrigenX = 30000000;
	Marco.OrigenY = -20000000;
	Marco.RotacionZ = std::sin(std::numbers::pi / 4);
	Marco.RotacionW = std::cos(std::numbers::pi / 4);
	Marco.TraslacionX = 12345.0;
	Marco.TraslacionY = -678.0;
	// Scene (x, y) turned by 90 degrees is (-y, x), in centimetres plus the translation, plus the origin.
	const int64_t Xw = Marco.OrigenX + int64_t(std::llround((-double(Yc) * 0.1 + Marco.TraslacionX) * 10));
	const int64_t Yw = Marco.OrigenY + int64_t(std::llround((double(Xc) * 0.1 + Marco.TraslacionY) * 10));
	EXPECT_TRUE(Marco.EsTierraDeLabor(Xw, Yw));
	// Flattened axes read 0: every point falls on the home.
	Marco.EscalaX = 0.0;
	Marco.EscalaY = 1e-9;
	EXPECT_FALSE(Marco.EsTierraDeLabor(Xw, Yw));
}

TEST(ParcelasTest, ArableLandTestWithMemoryAgreesWithTheRegistry)
{
	// Points in a row, across the home, the village sites and many rustic parcels.
	MemoriaDeParcela M;
	for (int64_t Y = -400000; Y <= 400000; Y += 7000)
		for (int64_t X = -400000; X <= 400000; X += 3000)
		{
			const Parcela P = parcela_en(X, Y, 7, false);
			ASSERT_EQ(es_tierra_de_labor(X, Y, 7, M), P.Urbana == 0 && P.Uso == UsoLaborDeSecano) << X << "," << Y;
		}
}

TEST(LaboresTest, NamesOfLaboursAndPlaces)
{
	EXPECT_EQ(nombre_de_labor(LaborNinguna), "ninguna");
	EXPECT_EQ(nombre_de_labor(LaborRecogerPacas), "recoger las pacas");
	EXPECT_EQ(nombre_de_labor(LaborTratar), "tratar");
	EXPECT_EQ(nombre_de_labor(TipoDeLabor(13)), "?");
	EXPECT_EQ(nombre_de_plaza(PlazaPlataforma), "en la plataforma");
	EXPECT_EQ(nombre_de_plaza(PlazaRemolque), "con el remolque al lado");
	EXPECT_EQ(nombre_de_plaza(PlazaEnMaquina(6)), "?");
}

// A town's lots: urban, the same lot over its 20 m square, apart from the rustic parcels' identifiers,
// a premises lot in trade and a public building's the council's.
TEST(ParcelasTest, TheLotsOfATown)
{
	const Parcela A = parcela_de_pueblo(1000, 1000, 7, 99, false, false), B = parcela_de_pueblo(19999, 19999, 7, 99, false, false);
	EXPECT_EQ(A.Id, B.Id);
	EXPECT_EQ(A.Urbana, 1);
	EXPECT_EQ(A.Uso, UsoDeVivienda);
	EXPECT_EQ(A.Dueno, DuenoParticular);
	EXPECT_EQ(A.Id >> 62, 1u);
	EXPECT_EQ(A.MetrosCuadrados(), 400);
	EXPECT_NE(parcela_de_pueblo(-1, 1000, 7, 99, false, false).Id, A.Id);
	EXPECT_NE(parcela_de_pueblo(1000, 1000, 7, 98, false, false).Id, A.Id);
	EXPECT_EQ(parcela_de_pueblo(-1, -1, 7, 99, false, false).X1, 0);
	EXPECT_EQ(parcela_de_pueblo(1000, 1000, 7, 99, true, false).Uso, UsoComercio);
	const Parcela Publica = parcela_de_pueblo(1000, 1000, 7, 99, true, true);
	EXPECT_EQ(Publica.Dueno, DuenoAyuntamiento);
	EXPECT_EQ(Publica.IndiceDeDueno, -1);
}
