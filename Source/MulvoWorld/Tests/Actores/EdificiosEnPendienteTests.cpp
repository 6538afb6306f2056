// Buildings fitted to the ground under them, and the fences' mesh.
#include "Actores/MulvoCercados.h"
#include "Actores/MulvoEdificio.h"
#include "Geo/malla_geo.h"
#include "Modelos/montaje_de_edificio.h"

#include "Framework/World.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// The building measures 8 m by 6 m in millimetres, with its door on the +X side. Its body is
	// box 0 and the post outside is box 1; the tests index the fitted result in that order, so a
	// box added ahead of these would shift the checks.
	MontajeDeEdificio Tienda(uint8_t Tipo = 1)
	{
		MontajeDeEdificio M;
		M.Tipo = Tipo;
		M.MedioLargo = 4000;
		M.MedioAncho = 3000;
		M.PuertaX = 4000;
		M.Cajas.AnadirCaja(-4000, -3000, 0, 4000, 3000, 3000, 0, Rgb{200, 200, 200}, 1);
		// A lamp post 3 m outside the footprint.
		M.Cajas.AnadirCaja(6900, -100, 0, 7100, 100, 4000, 9, Rgb{50, 50, 50}, 1);
		return M;
	}
}

TEST(EdificioEnElSueloTest, FlatGroundGivesTheFloorFoundationAndOneStep)
{
	// An empty height function and one that returns 0 must give the same result, so the fit has to
	// accept a function that cannot be called.
	for (const AlturaDeObra& Llano : {AlturaDeObra(), AlturaDeObra([](float, float) { return 0.f; })})
	{
		const EdificioEnElSuelo E = edificio_en_el_suelo(Tienda(), Llano);
		EXPECT_EQ(E.Suelo, 150);
		// The two boxes of the shop come first, then the foundation and the single step.
		ASSERT_EQ(E.Cajas.Cajas.size(), 4u);
		const CajaDeInterior& Cimiento = E.Cajas.Cajas[2];
		// Box heights are measured from the floor. With the floor at 150, the ground at 0 reads as
		// -150, so this foundation goes from ground level to 400 mm below it and sticks out 50 mm
		// past the wall.
		EXPECT_EQ(Cimiento.Min[2], -550);
		EXPECT_EQ(Cimiento.Max[2], -150);
		EXPECT_EQ(Cimiento.Min[0], -4050);
		EXPECT_EQ(E.Peldanos, 1);
		const CajaDeInterior& Peldano = E.Cajas.Cajas[3];
		EXPECT_EQ(Peldano.Max[2], -150); // at ground level, below the floor
		EXPECT_EQ(Peldano.Min[2], -350);
		EXPECT_EQ(Peldano.Max[0] - Peldano.Min[0], 300);
		EXPECT_EQ(Peldano.Max[1] - Peldano.Min[1], 1600);
		// The outside post stands on the ground and reaches 500 mm further down.
		EXPECT_EQ(E.Alturas[1], 0);
		EXPECT_EQ(E.Cajas.Cajas[1].Min[2], -500);
		// The body and the step hang from the floor height, unlike the post. The step's top at
		// -150 therefore ends at 150 - 150 = 0 in the world.
		EXPECT_EQ(E.Alturas[0], 150);
		EXPECT_EQ(E.Alturas[3], 150);
	}
	// Type 3 gets no stair, on level or sloping ground, but keeps its foundation: two boxes of its
	// own plus one.
	EXPECT_EQ(edificio_en_el_suelo(Tienda(3), {}).Peldanos, 0);
	EXPECT_EQ(edificio_en_el_suelo(Tienda(3), {}).Cajas.Cajas.size(), 3u);
}

TEST(EdificioEnElSueloTest, OnASlopeTheStairRunsDownToTheGroundInFront)
{
	// The ground falls 1 m from the back to the door side and keeps falling in front.
	const AlturaDeObra Pendiente = [](float X, float) { return -X * 0.125f; };
	// The height function works in centimetres and the boxes in millimetres. At the back, X = -400
	// gives 50 cm, the highest ground under the building, so the floor is 500 + 150 = 650 mm.
	const EdificioEnElSuelo E = edificio_en_el_suelo(Tienda(), Pendiente);
	EXPECT_EQ(E.Suelo, 500 + 150);
	ASSERT_GT(E.Peldanos, 0);
	const CajaDeInterior& Ultimo = E.Cajas.Cajas.back();
	// Ground height at the foot of the stair, each step being 300 mm deep. The factor 0.1 turns
	// millimetres into centimetres and the final 10 turns the height back; the cast drops the
	// fraction. Nine steps give 6700 mm and -837.
	const int64_t Pie = int64_t(double(-float(4000 + E.Peldanos * 300) * 0.1f * 0.125f) * 10.0);
	EXPECT_EQ(Ultimo.Max[2], Pie - E.Suelo);
	// Each step may drop 180 mm at most. Nine steps cover 1620 of the 1487 mm needed, while eight
	// would cover 1440 of 1450, because a longer stair also ends on lower ground.
	EXPECT_GE(int64_t(E.Peldanos) * 180, E.Suelo - Pie);
	EXPECT_EQ(edificio_en_el_suelo(Tienda(3), Pendiente).Peldanos, 0);
}

TEST(EdificioEnElSueloTest, TheActorBuildsItAndFindsTheCounterAndTheGround)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoEdificio* E = W->SpawnActor<AMulvoEdificio>(FVector(1000, 0, 0), FRotator());
	MontajeDeEdificio M = Tienda();
	// The counter is found by its box's name, which is set here through the returned reference
	// before the actor is built. It is centred on the local origin, so its world X is the actor's
	// own 1000.
	M.Cajas.AnadirCaja(-1000, -500, 0, 1000, 500, 900, 0, Rgb{1, 2, 3}, 1).Nombre = "mostrador";
	ConstruirConAlturas(*E, M, [](float, float) { return 20.f; });
	EXPECT_GT(E->GetFija()->GetNumSections(), 0);
	EXPECT_FLOAT_EQ(E->AlturaEn(100, 100), 20.f);
	FVector Centro;
	ASSERT_TRUE(CentroDeLoMostrado(*E, Centro));
	EXPECT_NEAR(Centro.X, 1000, 1e-9);
	AMulvoEdificio* Vacio = W->SpawnActor<AMulvoEdificio>(FTransform());
	ConstruirConAlturas(*Vacio, Tienda(), {});
	EXPECT_FALSE(CentroDeLoMostrado(*Vacio, Centro));
	EXPECT_FLOAT_EQ(Vacio->AlturaEn(5, 5), 0.f);
	delete W;
}

TEST(CercadosTest, EachFenceMaterialKeepsItsSection)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoCercados* C = W->SpawnActor<AMulvoCercados>(FTransform());
	geo::MallaGeo Piedra, Galvanizado;
	Piedra.Caja({0, 0, 0}, {100, 10, 50}, geo::Blanco);
	Galvanizado.Caja({0, 0, 0}, {5, 5, 100}, geo::Blanco);
	// The argument's position decides the section: the galvanised mesh is third and must land in
	// section 2 although the second mesh is empty.
	C->Construir(Piedra, geo::MallaGeo(), Galvanizado, geo::MallaGeo());
	ASSERT_NE(C->GetMalla()->GetProcMeshSection(2), nullptr);
	EXPECT_FALSE(C->GetMalla()->GetProcMeshSection(2)->IsEmpty());
	EXPECT_FALSE(C->GetMalla()->GetProcMeshSection(2)->bColision);
	EXPECT_TRUE(C->GetMalla()->GetProcMeshSection(0)->bColision);
	// A material without geometry may have no section or an empty one.
	EXPECT_TRUE(C->GetMalla()->GetProcMeshSection(1) == nullptr || C->GetMalla()->GetProcMeshSection(1)->IsEmpty());
	delete W;
}
