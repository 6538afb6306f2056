// What the building site shows: stockpile stacks, the lorry along its route, the crane taken over.
#include "Actores/MulvoEdificio.h"
#include "Aldea/animacion_de_obra.h"
#include "Aldea/obra_del_pueblo.h"

#include "Framework/World.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(AcopioDeObraTest, StacksFollowTheStockAndTheUnloading)
{
	ObraDelPueblo O;
	struct Caso
	{
		double Ladrillos;
		int32_t Pilas;
	} Casos[] = {{0, 0}, {400, 1}, {401, 2}, {1199, 3}, {1200, 3}, {5000, 3}};
	for (const Caso& K : Casos)
	{
		O.Acopio[0] = K.Ladrillos;
		EXPECT_EQ(pilas_de_acopio(O, 600)[0], K.Pilas) << K.Ladrillos;
	}
	O.Acopio[2] = 30; // one stack of bars
	O.Descargando = 1;
	O.MaterialDeDescarga = 2;
	O.InicioDeDescarga = 600;
	// The last 2.4 minutes of each 12-minute cycle show the pallet being set down.
	EXPECT_EQ(pilas_de_acopio(O, 600 + 9.5)[2], 1);
	EXPECT_EQ(pilas_de_acopio(O, 600 + 9.6)[2], 2);
	EXPECT_EQ(pilas_de_acopio(O, 600 + 12.0)[2], 1);
	EXPECT_EQ(pilas_de_acopio(O, 600 + 23.9)[2], 2);
	O.MaterialDeDescarga = 1; // sacks never come by crane
	O.Acopio[1] = 20;
	EXPECT_EQ(pilas_de_acopio(O, 600 + 11)[1], 1);
}

TEST(AcopioDeObraTest, TheLorryStandsAlongItsRoute)
{
	const std::vector<geo::Vector3d> Ruta = {{0, 0, 0}, {1000, 0, 0}, {1000, 3000, 300}};
	const PuestoEnRuta Mitad = puesto_en_ruta(Ruta, 0.5);
	EXPECT_NEAR(Mitad.Posicion.X, 1000, 1e-9);
	EXPECT_NEAR(Mitad.Posicion.Y, 1000, 1e-9);
	EXPECT_NEAR(Mitad.Posicion.Z, 100, 1e-9);
	EXPECT_NEAR(Mitad.Rumbo, 90, 1e-9);
	const PuestoEnRuta Fin = puesto_en_ruta(Ruta, 7);
	EXPECT_NEAR(Fin.Posicion.Y, 3000, 1e-9);
	EXPECT_NEAR(puesto_en_ruta(Ruta, -1).Rumbo, 0, 1e-9);
}

TEST(AcopioDeObraTest, OnlyASiteIsAnimatedAndAOnePointRouteShowsNoLorry)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoEdificio* Casa = W->SpawnActor<AMulvoEdificio>(FTransform());
	ObraDelPueblo O;
	Casa->AnimarObra(O, 0, 600, {}, 1);
	EXPECT_FALSE(Casa->GruaDirigida);
	AMulvoEdificio* Obra = W->SpawnActor<AMulvoEdificio>(FTransform());
	Obra->ClaseDeEdificio = 3;
	Obra->AnimarObra(O, 0, 600, {FVector(0, 0, 0)}, 1);
	EXPECT_TRUE(Obra->GruaDirigida);
	EXPECT_EQ(Obra->GetCamion(), nullptr);
	EXPECT_EQ(Obra->PaletsEnAcopio[1], 3); // the fresh site's 50 sacks
	// Without a built hook the trolley and what hangs from it stay hidden.
	EXPECT_FALSE(Obra->GetCarro()->IsVisible());
	delete W;
}
