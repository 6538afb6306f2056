/*
 * Checks how sights are picked from road axes and how a viewpoint is set for each. Axes go in as
 * millimetre coordinates; enlaces_de_autopista yields candidates at motorway ends that meet
 * another kind of road, and peajes_de_salida_cercanos yields booths on tolled ramps. Both sort by
 * distance to the point given in their last two arguments. vista_del_enlace and vista_del_peaje
 * then turn one result into a standing position and a point to look at.
 */
#include "Escena/enlaces_y_peajes.h"

#include "RedVial/ejes_de_prueba.h"
#include "RedVial/peajes.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using prueba::Eje;

TEST(EnlacesDeAutopistaTest, MotorwayEndsMeetingAnotherKindOfRoad)
{
	const EjeVia Autopista = Eje(0, 0, 5000000, 0, 0);
	const EjeVia Nacional = Eje(5000500, 500, 5000500, 4000000, 1); // 1,000 mm away, Manhattan
	struct Caso { const char* Que; std::vector<EjeVia> Ejes; size_t Enlaces; };
	// The gap is measured as |dx| + |dy|: Nacional starts 500 + 500 = 1,000 mm from the end and
	// touches, while 1,000 + 1,000 = 2,000 mm does not.
	const Caso Casos[] = {
		{"one junction", {Autopista, Nacional}, 1},
		{"the road's other end touches", {Autopista, Eje(5000500, 4000000, 5000500, 500, 1)}, 1},
		{"both ends", {Autopista, Nacional, Eje(-1000, 0, -1000, -3000000, 2)}, 2},
		{"2 m away is not touching", {Autopista, Eje(5001000, 1000, 5001000, 4000000, 1)}, 0},
		{"two motorways are no junction", {Autopista, Eje(5000000, 0, 9000000, 0, 0)}, 0},
		{"toll motorways are motorways", {Autopista, Eje(5000000, 0, 9000000, 0, 0, 0, 1)}, 0},
		{"3 km or less is too short", {Eje(0, 0, 3000000, 0, 0), Eje(3000000, 0, 3000000, 4000000, 1)}, 0},
		{"the toll motorway's ends count", {Eje(0, 0, 5000000, 0, 0, 0, 1), Nacional}, 1},
	};
	for (const Caso& C : Casos) EXPECT_EQ(enlaces_de_autopista(C.Ejes, 0.0, 0.0).size(), C.Enlaces) << C.Que;

	const std::vector<CandidatoDeEnlace> E = enlaces_de_autopista({Autopista, Nacional}, 0.0, 0.0);
	ASSERT_EQ(E.size(), 1u);
	EXPECT_EQ(E[0].X, 5000000.0);
	EXPECT_EQ(E[0].Y, 0.0);
	EXPECT_EQ(E[0].UX, 1.0);
	EXPECT_EQ(E[0].UY, 0.0);
	const VistaDeRasgo V = vista_del_enlace(E[0]);
	EXPECT_EQ(V.X, 3700000); // 1.3 km before it
	EXPECT_EQ(V.Y, 9000);    // 9 m to the left
	EXPECT_EQ(V.MiraX, 5000000);
	EXPECT_EQ(V.MiraY, 0);
}

TEST(EnlacesDeAutopistaTest, NearestFirst)
{
	const std::vector<EjeVia> Ejes = {Eje(0, 0, 5000000, 0, 0), Eje(5000000, 0, 5000000, 4000000, 1), Eje(0, 0, 0, -4000000, 2)};
	const std::vector<CandidatoDeEnlace> Desde0 = enlaces_de_autopista(Ejes, 100.0, 0.0);
	// Only 100 m from the far end and 4.9 km from the start, so the order turns round.
	const std::vector<CandidatoDeEnlace> Desde5 = enlaces_de_autopista(Ejes, 4900000.0, 0.0);
	ASSERT_EQ(Desde0.size(), 2u);
	EXPECT_EQ(Desde0[0].X, 0.0);
	EXPECT_EQ(Desde0[0].UX, -1.0); // along the motorway towards its start
	EXPECT_EQ(Desde5[0].X, 5000000.0);
}

TEST(PeajesDeSalidaTest, ViewBesideTheBoothAndNearestFirst)
{
	const VistaDeRasgo V = vista_del_peaje(PeajeDeSalida{1000.0, 2000.0, 1.0, 0.0, 3750.0});
	EXPECT_EQ(V.X, -29000); // 30 m before
	EXPECT_EQ(V.Y, 0);      // 2 m to the right
	EXPECT_EQ(V.MiraX, 1000);
	EXPECT_EQ(V.MiraY, 6950); // 1.2 m beyond the side, on the left

	// A booth sits half-way along its ramp: B's is at (1,000,000 + 1,200,000) / 2 = 1,100,000. B
	// is passed second, so coming first proves the sort.
	EjeVia A = Eje(0, 0, 200000, 0, 6);
	EjeVia B = Eje(1000000, 0, 1200000, 0, 6);
	A.Peaje = B.Peaje = true;
	const std::vector<PeajeDeSalida> Cerca = peajes_de_salida_cercanos({A, B}, 1100000.0, 0.0);
	ASSERT_EQ(Cerca.size(), 2u);
	EXPECT_NEAR(Cerca[0].X, 1100000.0, 1.0);
	EXPECT_NEAR(Cerca[1].X, 100000.0, 1.0);
	EXPECT_TRUE(peajes_de_salida_cercanos({Eje(0, 0, 200000, 0, 6)}, 0.0, 0.0).empty()); // a ramp without toll
}
