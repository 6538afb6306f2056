/*
 * Checks small rules the scene is built from: clearance between a segment and the streets,
 * projection on a segment, power line spans, chargers by year, ticket prices, protected areas and
 * petrol station brands. The tests are independent and put most cases right at a limit, where a
 * changed comparison would show.
 */
#include "Celdas/reglas_de_la_escena.h"

#include "Ferrocarril/linea_de_transporte.h"
#include "Municipios/espacios_naturales.h"
#include "RedVial/alta_tension.h"
#include "RedVial/area_de_servicio.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(ReglasDeLaEscenaTest, SegmentClearOfRoads)
{
	// The last number is the half width, so with a clearance of 1,000 the limit is 4,000 + 1,000 =
	// 5,000 from the axis. Exactly 5,000 is still free; 4,999 is blocked.
	const std::vector<SegmentoDeCalle> Calles = {{0, 0, 100000, 0, 4000}};
	struct Caso { int64_t A[2], B[2]; int64_t Holgura; bool Libre; };
	const Caso Casos[] = {
		{{50000, -50000}, {50000, 50000}, 1000, false}, // crosses: both ends far, still blocked
		{{0, 5001}, {100000, 5001}, 1000, true},
		{{0, 5000}, {100000, 5000}, 1000, true},         // exactly half width + clearance away
		{{0, 4999}, {100000, 4999}, 1000, false},
		{{105000, 0}, {200000, 0}, 1000, true},          // beyond the end on its own line
		{{104999, 0}, {200000, 0}, 1000, false},
	};
	for (const Caso& C : Casos) EXPECT_EQ(segmento_libre_de_ejes(Calles, C.A, C.B, C.Holgura), C.Libre) << C.A[0] << "," << C.A[1];
	const int64_t A[2] = {0, 0}, B[2] = {1, 1};
	EXPECT_TRUE(segmento_libre_de_ejes({}, A, B, 0));
}

// T is held between 0 and 1 and D2 is the squared distance to that held point. For x = 1,500 the
// raw value 1.5 becomes 1, leaving 500 and 300 to the end.
TEST(ReglasDeLaEscenaTest, ProjectionOnASegment)
{
	ProyeccionEnSegmento P;
	proyectar_en_segmento(P, 0, 0, 1000, 0, 1500, 300);
	EXPECT_EQ(P.T, 1.0);
	EXPECT_EQ(P.D2, 500.0 * 500.0 + 300.0 * 300.0);
	proyectar_en_segmento(P, 0, 0, 1000, 0, 250, -40);
	EXPECT_EQ(P.T, 0.25);
	EXPECT_EQ(P.D2, 1600.0);
	// A segment of no length has no direction to divide by: T stays 0 and the distance is taken to
	// its single point, 3² + 4² = 25.
	proyectar_en_segmento(P, 7, 7, 7, 7, 10, 11);
	EXPECT_EQ(P.T, 0.0);
	EXPECT_EQ(P.D2, 25.0);
}

TEST(ReglasDeLaEscenaTest, SpansYearsAndFares)
{
	// A span covers up to 400 m inclusive, one millimetre more needs a second, and a line of no
	// length still counts one.
	EXPECT_EQ(numero_de_vanos({0, 0, 100000, 0, 0}), 1);
	EXPECT_EQ(numero_de_vanos({0, 0, 400000, 0, 1}), 1);
	EXPECT_EQ(numero_de_vanos({0, 0, 400001, 0, 1}), 2);
	EXPECT_EQ(numero_de_vanos({0, 0, 400001, 0, 0}), 2);
	EXPECT_EQ(numero_de_vanos({5, 5, 5, 5, 0}), 1);
	struct Ano { int32_t A; uint8_t Clase; };
	// The years sit on both sides of each change: 2011/2012, 2017/2018 and 2022/2023.
	for (const Ano C : {Ano{2011, 0}, Ano{2012, 1}, Ano{2017, 1}, Ano{2018, 2}, Ano{2022, 2}, Ano{2023, 4}})
		EXPECT_EQ(cargadores_por_ano(C.A), C.Clase) << C.A;
	struct Billete { uint8_t Tipo; double Km; int32_t Pesetas; };
	const Billete Billetes[] = {{2, 40.0, 90}, {1, 10.0, 150}, {1, 100.0, 700}, {1, 101.0, 705}, {3, 3.0, 100}, {3, 100.0, 900}};
	for (const Billete& B : Billetes) EXPECT_EQ(precio_del_billete(B.Tipo, B.Km), B.Pesetas) << int(B.Tipo) << " " << B.Km;
}

TEST(ReglasDeLaEscenaTest, ProtectedFromItsDeclaration)
{
	EspacioNatural E;
	EXPECT_FALSE(E.ProtegidoEn(10000)); // never declared
	E.DeclaradoEn = 30;
	// The declaration day itself already counts as protected.
	EXPECT_FALSE(E.ProtegidoEn(29));
	EXPECT_TRUE(E.ProtegidoEn(30));
}

TEST(ReglasDeLaEscenaTest, PetrolStationKeepsItsBrandUntil2007)
{
	int32_t Cambian = 0;
	for (uint64_t H = 1; H <= 200; ++H)
	{
		const MarcaDeCarburante& En2007 = marca_de_gasolinera(H, 2007);
		// Brands are compared by address, so both functions must return references to the same
		// stored entries, not copies.
		EXPECT_EQ(&marca_de_gasolinera(H, 1996), &marca_de_carburante(H, 1996, 0, 12629409));
		EXPECT_EQ(En2007.Tipo, 0);
		// Counts a station only if the second draw gives its 2015 brand and that brand differs
		// from the 2007 draw; the others must still have their 2007 brand.
		const bool Redibuja = &marca_de_gasolinera(H, 2015) == &marca_de_carburante(H, 2015, 0, 47729) &&
			&marca_de_gasolinera(H, 2015) != &marca_de_carburante(H, 2007, 0, 12629409);
		Cambian += Redibuja;
		if (!Redibuja) { EXPECT_EQ(&marca_de_gasolinera(H, 2015), &En2007); }
	}
	EXPECT_GT(Cambian, 0);
	EXPECT_LT(Cambian, 100);
}
