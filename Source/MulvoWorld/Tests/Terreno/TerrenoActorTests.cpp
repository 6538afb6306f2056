/*
 * Drives the ground actor through loading, replacing, querying and removing cells, and checks the
 * meshes, totals and material that result. A cell of subdivision 1 becomes a section of the
 * actor's one shared mesh, while a cell of subdivision 2 gets a component of its own attached to
 * that mesh. Loading a cell that is already resident either keeps it, when its records are equal,
 * or replaces it under a higher generation. Weather goes to a single ground material used by both
 * kinds of mesh. Each test spawns its actor in a new world, so nothing carries over between tests.
 */
#include "Terreno/MulvoTerrenoActor.h"

#include "MulvoWorldModule.h"

#include "Framework/World.h"
#include "Celdas/celdas_deseadas.h"
#include "Physics/Collision.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Terreno/ruido.h"
#include "Vegetacion/celdas_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;
using mulvo::prueba::celda_sintetica;

namespace
{
	// With the origin at zero, sample positions are also world positions in millimetres, ten to
	// each unit of the engine's centimetres.
	const mulvo::GlobalCoord Origen{0, 0, 0};

	// A coarse cell at level 0: 17 x 17 samples, flat at Z mm, in one zone.
	MallaCelda Lejana(int64_t X, int64_t Y, int32_t Z = 1000, uint8_t Zona = 9)
	{
		return celda_sintetica(X, Y, Origen, 0, 1, [Z](int64_t, int64_t) { return Z; }, [Zona](int64_t, int64_t) { return Zona; });
	}
	// A near cell with 2 steps per 62.5 m: 33 x 33 samples.
	MallaCelda Cercana(int64_t X, int64_t Y, int32_t Z = 1000)
	{
		return celda_sintetica(X, Y, Origen, 0, 2, [Z](int64_t, int64_t) { return Z; }, [](int64_t, int64_t) { return uint8_t(9); });
	}
	// Gives the key by which the actor looks up residents, far sections and near components. The
	// casts wrap negative coordinates to the 32-bit form that clave_de_celda takes.
	uint64_t Clave(int64_t X, int64_t Y) { return clave_de_celda(uint32_t(X), uint32_t(Y)); }

	// A world with one ground actor in it. Mundo must stay declared before T, because members are
	// initialised in declaration order and T is spawned from it.
	struct FSuelo
	{
		UWorld* Mundo = NewObject<UWorld>();
		AMulvoTerrenoActor* T = Mundo->SpawnActor<AMulvoTerrenoActor>();
	};
}

TEST(TerrenoActorTest, AReloadReplacesTheCellAndNearAndFarSwap)
{
	FSuelo S;
	S.T->CargarCelda(Lejana(3, 4), true);
	S.T->CargarCelda(Lejana(3, 4, 2000), true);
	// 17 x 17 samples and 16 x 16 x 2 triangles: one cell's worth, so the first load was taken off
	// the totals before the second was added.
	EXPECT_EQ(S.T->GetTotalDeMuestras(), 289);
	EXPECT_EQ(S.T->GetTotalDeTriangulos(), 512);
	EXPECT_EQ(S.T->SeccionLejana(Clave(3, 4)), 0);
	EXPECT_EQ(S.T->CeldaDeTerreno(3, 4)->Muestras[0].Z, 2000);
	// The same cell at full detail: the far section is cleared and freed.
	S.T->CargarCelda(Cercana(3, 4), false);
	EXPECT_EQ(S.T->GetTotalDeMuestras(), 33 * 33);
	EXPECT_EQ(S.T->SeccionLejana(Clave(3, 4)), INDEX_NONE);
	// The section is emptied but keeps its index, so the sections of other far cells are not
	// renumbered.
	EXPECT_TRUE(S.T->GetMalla()->GetProcMeshSection(0)->IsEmpty());
	UProceduralMeshComponent* Fina = S.T->ComponenteFino(Clave(3, 4));
	ASSERT_NE(Fina, nullptr);
	// The second argument of CargarCelda chooses asynchronous cooking; false has the collision
	// built during the call.
	EXPECT_FALSE(Fina->bUseAsyncCooking);
	EXPECT_EQ(Fina->GetAttachParent(), S.T->GetMalla());
	EXPECT_FALSE(Fina->CastShadow);
	EXPECT_EQ(Fina->GetMaterial(0), S.T->CrearMaterialTerreno());
	// Back to far: the near component goes and the freed section is taken again.
	const TWeakObjectPtr<UProceduralMeshComponent> Vieja(Fina);
	S.T->CargarCelda(Lejana(3, 4), false);
	// The weak pointer can report that the component is gone without touching it. Fina is dangling
	// from here on and must not be read.
	EXPECT_FALSE(Vieja.IsValid());
	EXPECT_EQ(S.T->ComponenteFino(Clave(3, 4)), nullptr);
	EXPECT_EQ(S.T->SeccionLejana(Clave(3, 4)), 0);
	ASSERT_EQ(S.T->CeldasResidentes().Num(), 1);
	EXPECT_EQ(S.T->CeldasResidentes()[0], (Celda{3, 4, 0}));
	// Reloads are told apart by their generation.
	const uint64 Antes = S.T->BuscarResidente(Clave(3, 4))->Generacion;
	// The result tells whether the ground was loaded anew. 1500 mm differs from the resident 1000
	// mm, so this is a real reload.
	EXPECT_TRUE(S.T->CargarCelda(Lejana(3, 4, 1500), false));
	EXPECT_GT(S.T->BuscarResidente(Clave(3, 4))->Generacion, Antes);
}

TEST(TerrenoActorTest, AReloadOfTheSameGroundKeepsTheLoadedCellItsMeshAndGeneration)
{
	FSuelo S;
	S.T->CargarCelda(Lejana(1, 1), true);
	S.T->CargarCelda(Cercana(2, 1), true);
	UProceduralMeshComponent* Fina = S.T->ComponenteFino(Clave(2, 1));
	ASSERT_NE(Fina, nullptr);
	// Mesh versions and generations are taken before the repeated loads, so that any rebuild, even
	// one giving identical geometry, would be noticed.
	const uint64 VersionLejana = S.T->GetMalla()->GetVersion(), VersionFina = Fina->GetVersion();
	const uint64 GeneracionLejana = S.T->BuscarResidente(Clave(1, 1))->Generacion, GeneracionFina = S.T->BuscarResidente(Clave(2, 1))->Generacion;
	const MallaCelda* Lejos = S.T->CeldaDeTerreno(1, 1);
	// Built again to equal records: nothing is made anew, and the near cell takes the new way of cooking.
	EXPECT_FALSE(S.T->CargarCelda(Lejana(1, 1), true));
	EXPECT_FALSE(S.T->CargarCelda(Cercana(2, 1), false));
	// The address is compared, not the contents: the resident cell must not be swapped even for an
	// equal copy, or pointers held to it would go stale.
	EXPECT_EQ(S.T->CeldaDeTerreno(1, 1), Lejos);
	EXPECT_EQ(S.T->ComponenteFino(Clave(2, 1)), Fina);
	EXPECT_FALSE(Fina->bUseAsyncCooking);
	EXPECT_EQ(S.T->GetMalla()->GetVersion(), VersionLejana);
	EXPECT_EQ(Fina->GetVersion(), VersionFina);
	EXPECT_EQ(S.T->BuscarResidente(Clave(1, 1))->Generacion, GeneracionLejana);
	EXPECT_EQ(S.T->BuscarResidente(Clave(2, 1))->Generacion, GeneracionFina);
	EXPECT_EQ(S.T->GetTotalDeMuestras(), 289 + 33 * 33);
	// One sample changed is new ground: loaded anew.
	MallaCelda Otra = Cercana(2, 1);
	// Only the road kind changes, not a height, so the comparison of records has to cover more
	// than the geometry.
	Otra.Muestras[5].Via = TerrenoDeVia::Calzada;
	EXPECT_TRUE(S.T->CargarCelda(Otra, true));
	EXPECT_NE(S.T->BuscarResidente(Clave(2, 1))->Generacion, GeneracionFina);
	EXPECT_EQ(S.T->CeldaDeTerreno(2, 1)->Muestras[5].Via, TerrenoDeVia::Calzada);
	EXPECT_EQ(S.T->GetTotalDeMuestras(), 289 + 33 * 33);
}

TEST(TerrenoActorTest, ACellWithItsSectionMadeOnAWorkerLoadsTheSameAndIsKeptNotCopied)
{
	FSuelo A, B;
	// A far cell and a near one with some relief, so the normals differ from the vertical.
	const auto Relieve = [](int64_t X, int64_t Y) { return int32_t((X / 7 + Y / 11) % 5000); };
	// Actor A builds its sections itself during the load, while B is handed the same cells with
	// sections prepared beforehand. One far and one near cell cover both destinations.
	for (const MallaCelda& M : {celda_sintetica(3, 4, Origen, 0, 1, Relieve, [](int64_t, int64_t) { return uint8_t(9); }),
		     celda_sintetica(5, 4, Origen, 0, 2, Relieve, [](int64_t, int64_t) { return uint8_t(3); })})
	{
		A.T->CargarCelda(M, false);
		// The actor must keep this very object, which the address check below proves; a copy would
		// have equal samples but another address.
		auto Compartida = std::make_shared<const MallaCelda>(M);
		FProcMeshSection Hecha;
		// The preparation is static and takes only the cell and the section to fill, so it needs
		// no actor or world.
		AMulvoTerrenoActor::PrepararSeccion(M, Hecha);
		EXPECT_TRUE(Hecha.bPreparada);
		B.T->CargarCelda(Compartida, false, &Hecha);
		EXPECT_EQ(B.T->CeldaDeTerreno(int32(M.CeldaX), int32(M.CeldaY)), Compartida.get());
	}
	EXPECT_EQ(B.T->GetTotalDeMuestras(), A.T->GetTotalDeMuestras());
	EXPECT_EQ(B.T->GetTotalDeTriangulos(), A.T->GetTotalDeTriangulos());
	const auto Iguales = [](const FProcMeshSection& X, const FProcMeshSection& Y) {
		EXPECT_EQ(X.Posiciones, Y.Posiciones);
		EXPECT_EQ(X.Indices, Y.Indices);
		EXPECT_EQ(X.Normales, Y.Normales);
		EXPECT_EQ(X.Colores, Y.Colores);
		EXPECT_EQ(X.UV0, Y.UV0);
		EXPECT_EQ(X.UV1, Y.UV1);
		EXPECT_EQ(X.bColision, Y.bColision);
		// Without this, two empty sections would pass as equal.
		EXPECT_FALSE(X.IsEmpty());
	};
	Iguales(*B.T->GetMalla()->GetProcMeshSection(B.T->SeccionLejana(Clave(3, 4))), *A.T->GetMalla()->GetProcMeshSection(A.T->SeccionLejana(Clave(3, 4))));
	ASSERT_TRUE(A.T->ComponenteFino(Clave(5, 4)) && B.T->ComponenteFino(Clave(5, 4)));
	Iguales(*B.T->ComponenteFino(Clave(5, 4))->GetProcMeshSection(0), *A.T->ComponenteFino(Clave(5, 4))->GetProcMeshSection(0));
	EXPECT_EQ(B.T->ComponenteFino(Clave(5, 4))->GetMaterial(0), B.T->CrearMaterialTerreno());
}

TEST(TerrenoActorTest, FarSectionsAreReusedLastFreedFirstAndRestartAfterEmptying)
{
	FSuelo S;
	for (int64_t X = 0; X < 4; ++X) S.T->CargarCelda(Lejana(X, 0), true);
	// Cells 0 to 3 hold sections 0 to 3. Freeing 0 and then 2 leaves 2 on top, so cell 5 takes 2,
	// cell 6 takes 0, and cell 7 finds none free and opens section 4. Five cells remain: 4 - 2 +
	// 3.
	S.T->QuitarCelda({0, 0, 0});
	S.T->QuitarCelda({2, 0, 0});
	S.T->QuitarCelda({9, 9, 0}); // not resident: nothing happens
	S.T->CargarCelda(Lejana(5, 0), true);
	S.T->CargarCelda(Lejana(6, 0), true);
	S.T->CargarCelda(Lejana(7, 0), true);
	EXPECT_EQ(S.T->SeccionLejana(Clave(5, 0)), 2);
	EXPECT_EQ(S.T->SeccionLejana(Clave(6, 0)), 0);
	EXPECT_EQ(S.T->SeccionLejana(Clave(7, 0)), 4);
	EXPECT_EQ(S.T->GetMalla()->GetNumSections(), 5);
	EXPECT_EQ(S.T->GetTotalDeMuestras(), 5 * 289);

	S.T->CargarCelda(Cercana(8, 8), true);
	S.T->VaciarCeldas();
	EXPECT_TRUE(S.T->CeldasResidentes().IsEmpty());
	EXPECT_EQ(S.T->GetTotalDeMuestras(), 0);
	EXPECT_EQ(S.T->GetTotalDeTriangulos(), 0);
	EXPECT_EQ(S.T->ComponenteFino(Clave(8, 8)), nullptr);
	EXPECT_EQ(S.T->GetMalla()->GetNumSections(), 0);
	S.T->CargarCelda(Lejana(1, 1), true);
	// The emptied mesh has no sections left, so numbering must start over; a number freed earlier
	// would point past the end.
	EXPECT_EQ(S.T->SeccionLejana(Clave(1, 1)), 0);
}

TEST(TerrenoActorTest, TheHeldSampleAtAPoint)
{
	FSuelo S;
	// Heights name their sample: 1000 a + b.
	auto Altura = [](int64_t A, int64_t B) { return int32_t(1000 * A + B); };
	auto Templado = [](int64_t, int64_t) { return uint8_t(9); };
	S.T->CargarCelda(celda_sintetica(-1, -1, Origen, 1, 1, Altura, Templado), true); // level 1: 9 x 9 samples
	S.T->CargarCelda(celda_sintetica(0, 0, Origen, 0, 2, Altura, Templado), true);   // 33 x 33
	// A cell is 1,000,000 mm wide, with 16 squares of 62,500 mm. The point is floored to its
	// square and then to the cell's own sample step, never interpolated: at -1 mm the square is 15
	// within cell -1, and at level 1, with two squares to a block, 15 / 2 gives sample 7, so Z is
	// 7007.
	struct Caso { int64_t X, Y; bool bHay; int32_t Z; int32_t Nivel; };
	const Caso Casos[] = {
		{-1, -1, true, 1000 * 7 + 7, 1},       // square -1 of cell -1: the level's block (14, 14) / 2
		{-1000000, -1000000, true, 0, 1},      // the cell's first square
		{-937501, -1, true, 7, 1},             // square 0 along x is in block 0, square 15 along y in block 7
		{0, 0, true, 0, 0},
		{62500 * 3 + 10, 62500 * 5, true, 1000 * 6 + 10, 0}, // near: sample (2 x 3, 2 x 5)
		{1000000, 0, false, 0, 0},             // cell 1 is not held
	};
	for (const Caso& K : Casos)
	{
		MuestraDeTerreno M;
		// Values no cell here contains: on a miss both outputs must come back untouched, so a
		// caller can keep its defaults.
		M.Z = -99;
		int32 Nivel = -7;
		EXPECT_EQ(S.T->MuestraCargada(FMulvoGlobalCoord{K.X, K.Y, 0}, M, Nivel), K.bHay) << K.X << " " << K.Y;
		EXPECT_EQ(M.Z, K.bHay ? K.Z : -99) << K.X << " " << K.Y;
		EXPECT_EQ(Nivel, K.bHay ? K.Nivel : -7);
	}
}

TEST(TerrenoActorTest, SectionsColourByZoneOrRoadAndFaceUp)
{
	FSuelo S;
	MallaCelda M;
	M.CeldaX = 0;
	M.CeldaY = 0;
	M.Subdivision = 1;
	// Roadway, bridge, an unknown zone; one triangle listed clockwise seen from above.
	M.Muestras = {{0, 0, 0, TerrenoDeVia::Calzada, 3}, {1000, 0, 0, TerrenoDeVia::Puente, 3}, {0, 1000, 500, TerrenoDeVia::Natural, 12}};
	M.Indices = {0, 1, 2};
	S.T->CargarCelda(M, true);
	const FProcMeshSection* Sec = S.T->GetMalla()->GetProcMeshSection(0);
	ASSERT_NE(Sec, nullptr);
	EXPECT_TRUE(Sec->bColision);
	struct Caso { FLinearColor Color; FVector2D Uv1; };
	// The first two samples share zone 3, so the bridge's different row comes from its road kind
	// alone. Zone 12 has no row of its own and falls back to the default.
	const Caso Casos[] = {
		{{0.06f, 0.14f, 0.07f, 0.8f}, {0.5, 0}},     // taiga, the roadway's own zone
		{{0.42f, 0.42f, 0.43f, 0.75f}, {0.6, 0}},    // bridge: concrete, its floor 0.6
		{{0.09f, 0.22f, 0.07f, 0.78f}, {0.48, 0}},   // the default row
	};
	for (int32 I = 0; I < 3; ++I)
	{
		EXPECT_FLOAT_EQ(Sec->Colores[I].R, Casos[I].Color.R);
		EXPECT_FLOAT_EQ(Sec->Colores[I].G, Casos[I].Color.G);
		EXPECT_FLOAT_EQ(Sec->Colores[I].A, Casos[I].Color.A);
		EXPECT_NEAR(Sec->UV1[I].X, Casos[I].Uv1.X, 1e-9);
		// The normal must point up whichever way the triangle is wound, or the ground would be lit
		// from below.
		EXPECT_GT(Sec->Normales[I].Z, 0.0) << I;
		EXPECT_NEAR(Sec->Normales[I].Size(), 1.0, 1e-12);
		EXPECT_NEAR(Sec->Tangentes[I].TangentX.Dot(Sec->Normales[I]), 0.0, 1e-12);
	}
	// Millimetres become centimetres: (0, 1000, 500) turns into (0, 100, 50). The first texture
	// coordinates are in metres instead, so 1000 mm gives 1.
	EXPECT_EQ(Sec->Posiciones[2], FVector(0, 100, 50));
	EXPECT_EQ(Sec->UV0[1], FVector2D(1, 0));
	EXPECT_EQ(S.T->GetMalla()->GetMaterial(0), S.T->CrearMaterialTerreno());
	float Oscurecimiento = 0;
	EXPECT_TRUE(S.T->CrearMaterialTerreno()->GetScalarParameterValue(FName("OscurecimientoMojado"), Oscurecimiento));
	// The same factor appears in the test of superficie_con_tiempo, where a fully wet red of 0.4
	// becomes 0.4 * 0.55, so the material and that function have to agree.
	EXPECT_FLOAT_EQ(Oscurecimiento, 0.55f);

	// The ground blocks the walker where it is loaded.
	S.T->CargarCelda(Cercana(2, 0, 3000), false);
	FHitResult G;
	// x = 210,000 cm is 2,100,000 mm, inside cell 2, and its ground at 3000 mm is met at 300 cm.
	// The cell was loaded with false so that its collision exists before the trace.
	ASSERT_TRUE(S.Mundo->LineTraceSingleByChannel(G, FVector(210000, 5000, 1000), FVector(210000, 5000, -1000), ECollisionChannel::Pawn,
	                                              FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 300.0, 1e-6);
	EXPECT_EQ(G.GetComponent(), S.T->ComponenteFino(Clave(2, 0)));
}

TEST(TerrenoActorTest, TheWeatherSetsWetnessAndCoverOnTheGroundMaterial)
{
	// A function-local static is initialised once per process, so the registration is not repeated
	// when the test is run again.
	static const bool Registrado = (mulvo::RegistrarConsolaDeMulvoWorld(), true);
	(void)Registrado;
	struct Caso
	{
		int32_t Humedad, Nieve, Agua;
		float Esperada, Cubierta, R, Rugosidad;
	};
	// Snow 20000 and water 3000 are full cover; where both are equal the snow's colour wins.
	const Caso Casos[] = {
		{500, 10000, 1500, 0.5f, 0.5f, 0.8f, 0.5f},
		{0, 20000, 3000, 0.f, 1.f, 0.8f, 0.5f},
		{2000, 0, 1500, 1.f, 0.5f, 0.03f, 0.05f},
		{-40, 40000, 0, 0.f, 1.f, 0.8f, 0.5f},
		{250, 0, 0, 0.25f, 0.f, 0.8f, 0.5f},
	};
	FSuelo S;
	// The material is fetched once, before any weather, so each row must change its parameters in
	// place. Rows also follow one another on the same actor, and the last must bring the cover
	// back from 1 to 0.
	UMaterialInterface* M = S.T->CrearMaterialTerreno();
	for (const Caso& K : Casos)
	{
		TiempoDelCielo W;
		W.Humedad = K.Humedad, W.Nieve = K.Nieve, W.Agua = K.Agua;
		S.T->AplicarTiempo(W);
		// The copy keeps the weather as given, including -40 and 2000; limits apply only to the
		// material's parameters.
		EXPECT_EQ(S.T->TiempoAplicado(), W);
		float V = -1;
		FLinearColor C;
		ASSERT_TRUE(M->GetScalarParameterValue(FName("Humedad"), V));
		EXPECT_FLOAT_EQ(V, K.Esperada) << K.Humedad;
		ASSERT_TRUE(M->GetScalarParameterValue(FName("Cubierta"), V));
		EXPECT_FLOAT_EQ(V, K.Cubierta) << K.Nieve << " " << K.Agua;
		ASSERT_TRUE(M->GetVectorParameterValue(FName("AlbedoCubierta"), C));
		EXPECT_FLOAT_EQ(C.R, K.R);
		ASSERT_TRUE(M->GetScalarParameterValue(FName("RugosidadCubierta"), V));
		EXPECT_FLOAT_EQ(V, K.Rugosidad);
	}

	// Without a material only the copy is kept; a material made later starts with it.
	FSuelo Otro;
	TiempoDelCielo W;
	W.Nieve = 20000;
	Otro.T->AplicarTiempo(W);
	// Applying weather must not create the material, and this getter does not either;
	// CrearMaterialTerreno below is what makes it and fills in the stored weather.
	EXPECT_EQ(Otro.T->GetMaterialTerreno(), nullptr);
	EXPECT_EQ(Otro.T->TiempoAplicado().Nieve, 20000);
	float Cubierta = 0;
	EXPECT_TRUE(Otro.T->CrearMaterialTerreno()->GetScalarParameterValue(FName("Cubierta"), Cubierta));
	EXPECT_FLOAT_EQ(Cubierta, 1.f);
}
