/*
 * Checks the generated plant meshes and the real assets that can take their place when mounted
 * under a known path. Lookups go through console switches and remembered results shared by the
 * whole process, so a case resets both through a fixture, mounts small triangle meshes, and
 * unmounts them at its end. The last case carries this into a vegetation actor: it loads one cell
 * with the switch off and then on, and compares the components.
 */
#include "Activos/activos_reales.h"
#include "Activos/mallas_de_vegetal.h"

#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "Objects/Activos.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Material.h"
#include "Render/StaticMesh.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "Vegetacion/celdas_de_prueba.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// A one-triangle mesh Alto cm tall.
	UStaticMesh* MallaDe(double Alto)
	{
		// The triangle is off its own origin on purpose: y runs from 0 to 30 and the lowest z is
		// 5. A fit that stands the mesh on the ground and centres it must therefore move the point
		// (0, 15, 5) to the origin.
		UStaticMesh* M = NewObject<UStaticMesh>();
		FStaticMeshLOD L;
		L.Posiciones = {FVector3f(-10, 0, 5), FVector3f(10, 0, 5), FVector3f(0, 30, float(5 + Alto))};
		L.Indices = {0, 1, 2};
		M->AnadirLOD(std::move(L));
		return M;
	}

	// Every case starts with nothing mounted and the switches at their defaults.
	struct FActivosLimpios
	{
		// Resetting on entry and on exit keeps a switch changed by one case from reaching the
		// next, even when an ASSERT leaves the test early. Mounted assets are not undone here; a
		// case that mounts one has to unmount it itself.
		FActivosLimpios() { Reponer(); }
		~FActivosLimpios() { Reponer(); }
		static void Reponer()
		{
			using namespace mulvo::consola;
			for (auto* V : {&CVarVegetacionReal, &CVarVegetacionRealEspecies, &CVarVegetacionRealVariantes, &CVarModelosReales})
			{
				// The switch is registered before its variable is fetched, so a case does not
				// depend on an earlier one having registered it.
				V->Registrar();
				V->AsVariable()->Set(V->GetDefault());
			}
			OlvidarActivosReales();
		}
	};
	const char* RutaFrondosa = "/Game/Real/Vegetacion/frondosa_isla/SM_frondosa_isla.SM_frondosa_isla";
}

TEST(MallasDeVegetalTest, KindsVariantsLevelsAndCollision)
{
	// Kind 5 and variant 3 lie just past the last ones used here (kinds 0 to 4, variants 0 to 2)
	// and must give null, not a wrapped or clamped mesh.
	EXPECT_EQ(MallaDeVegetalGenerada(5, 0), nullptr);
	EXPECT_EQ(MallaDeVegetalGenerada(0, 3), nullptr);
	UStaticMesh* Conifera = MallaDeVegetalGenerada(1, 0);
	ASSERT_NE(Conifera, nullptr);
	// A second request returns the same object, so callers share one mesh per kind and variant.
	EXPECT_EQ(MallaDeVegetalGenerada(1, 0), Conifera);
	EXPECT_EQ(Conifera->GetName(), FString("SM_Mulvo_conifera_0"));
	EXPECT_EQ(Conifera->GetNumLODs(), 3);
	EXPECT_EQ(Conifera->GetMaterialIndex(FName("Hoja")), 1);
	EXPECT_FLOAT_EQ(Conifera->GetScreenSize(1), 0.3f);
	EXPECT_FLOAT_EQ(MallaDeVegetalGenerada(2, 1)->GetScreenSize(2), 0.04f);
	// Trees stand on a trunk capsule at least 250 long; shrubs and grass have none.
	const FormaDeVegetal Forma = forma_de_vegetal(1, 0, 0);
	const UBodySetup* Cuerpo = Conifera->GetBodySetup();
	ASSERT_EQ(Cuerpo->AggGeom.SphylElems.Num(), 1);
	const FKSphylElem& Tronco = Cuerpo->AggGeom.SphylElems[0];
	EXPECT_NEAR(Tronco.Radius, 1.1 * Forma.RadioDeTronco, 1e-4);
	EXPECT_NEAR(Tronco.Length, std::max(250.0, double(Forma.BaseDeCopa)), 1e-4);
	// The capsule's length excludes its round ends, so this centre puts the lower tip exactly at z
	// = 0: length 250 and radius 10 would give a centre at 135, and 135 - 125 - 10 = 0.
	EXPECT_NEAR(Tronco.Center.Z, Tronco.Length / 2 + Tronco.Radius, 1e-9);
	EXPECT_EQ(Cuerpo->CollisionTraceFlag, ECollisionTraceFlag::CTF_UseSimpleAsComplex);
	// Without collision elements, shrubs and grass let bodies through.
	for (uint8 Tipo : {2, 4}) EXPECT_EQ(MallaDeVegetalGenerada(Tipo, 0)->GetBodySetup()->AggGeom.GetElementCount(), 0);
	const UStaticMesh* Roca = MallaDeVegetalGenerada(3, 2);
	ASSERT_EQ(Roca->GetBodySetup()->AggGeom.BoxElems.Num(), 1);
	const FKBoxElem& Caja = Roca->GetBodySetup()->AggGeom.BoxElems[0];
	const FVector Tam = Roca->GetBoundingBox().GetSize();
	// The rock's box is smaller than its bounds, 82 % of the width along X and 90 % of the height.
	EXPECT_NEAR(Caja.X, 0.82 * Tam.X, 1e-6);
	EXPECT_NEAR(Caja.Z, 0.9 * Tam.Z, 1e-6);
	// The same kind, variant and level always give the same shape.
	EXPECT_EQ(forma_de_vegetal(0, 2, 1).Follaje.Posiciones.size(), forma_de_vegetal(0, 2, 1).Follaje.Posiciones.size());
	// An unknown kind gives an empty shape instead of failing.
	EXPECT_TRUE(forma_de_vegetal(7, 0, 0).Madera.Posiciones.empty());

	// Colours are quantised and decoded from sRGB.
	geo::MallaGeo M;
	// Green 0.5 becomes 128/255 = 0.50196 and decodes to 0.21586; decoding 0.5 directly would give
	// about 0.2140 and miss the tolerance. The alpha of 0.3 is not carried over: 1 is expected
	// below.
	M.Vertice({0, 0, 0}, {0, 0}, {1, 0.5f, 0, 0.3f});
	M.Vertice({1, 0, 0}, {0, 0}, {1, 0.5f, 0, 0.3f});
	M.Vertice({0, 1, 0}, {0, 0}, {1, 0.5f, 0, 0.3f});
	M.Indices = {0, 1, 2};
	FStaticMeshLOD L;
	AnadirMallaGeoADescripcion(L, 1, M);
	EXPECT_NEAR(L.Colores[0].G, 0.2158605f, 1e-6);
	EXPECT_EQ(L.Colores[0].A, 1.f);
	ASSERT_EQ(L.Secciones.Num(), 1);
	EXPECT_EQ(L.Secciones[0].IndiceDeMaterial, 1);
}

TEST(ActivosRealesTest, WithoutAssetsEverythingIsNoneAndMountedOnesFit)
{
	FActivosLimpios Limpios;
	// Starting from 7 shows that the scale is written even when no mesh is found. The non-identity
	// transform below does the same for models.
	float Escala = 7.f;
	EXPECT_EQ(MallaRealDeVegetal(0, 0, Escala), nullptr);
	EXPECT_EQ(Escala, 1.f);
	FTransform Encaje(FVector(1, 2, 3));
	EXPECT_EQ(MallaRealDeModelo("Mesa", 80.f, Encaje), nullptr);
	EXPECT_TRUE(Encaje.Equals(FTransform::Identity()));
	EXPECT_EQ(cargar_modelo_de_mueble(1), nullptr);
	// Clears what the failed lookups above may have left behind before assets are mounted.
	OlvidarActivosReales();

	// A real conifer of variant 2 is the same asset as variant 0, with its own entry.
	UStaticMesh* Pino = MallaDe(MallaDeVegetalGenerada(1, 0)->GetBoundingBox().GetSize().Z / 2);
	// The mounted mesh is half as tall as the generated conifer, so the scale that matches their
	// heights is 2.
	FActivos::Montar("/Game/Real/Vegetacion/conifera_pino/SM_conifera_pino.SM_conifera_pino", Pino);
	EXPECT_EQ(MallaRealDeVegetal(1, 0, Escala), Pino);
	EXPECT_NEAR(Escala, 2.0, 1e-5);
	EXPECT_EQ(MallaRealDeVegetal(1, 2, Escala), Pino);
	// The switch takes effect at once, without forgetting the assets, although this very variant
	// has just been served.
	mulvo::consola::CVarVegetacionRealVariantes.AsVariable()->Set(1);
	EXPECT_EQ(MallaRealDeVegetal(1, 2, Escala), nullptr);
	mulvo::consola::CVarVegetacionRealEspecies.AsVariable()->Set(8);
	EXPECT_EQ(MallaRealDeVegetal(1, 0, Escala), nullptr);

	// Models are scaled to the height asked, within 0.05 to 20; tiny ones are left alone.
	UStaticMesh* Marquesina = MallaDe(10);
	FActivos::Montar("/Game/Real/Fab/Calle/SM_Marquesina.SM_Marquesina", Marquesina);
	// 400 / 10 asks for a scale of 40, which the upper limit cuts to 20.
	EXPECT_EQ(MallaRealDeModelo("Marquesina", 400.f, Encaje), Marquesina);
	EXPECT_NEAR(Encaje.Scale3D.X, 20.0, 1e-9);
	// Standing on z = 0 with the footprint centred.
	EXPECT_TRUE(Encaje.TransformPosition(FVector(0, 15, 5)).Equals(FVector(0, 0, 0), 1e-9));
	// A mesh 0.5 cm tall asked to be 90 cm would need a scale of 180. It counts as tiny, so it
	// keeps scale 1 rather than being cut to 20.
	FActivos::Montar("/Game/Real/Modelos/barril_obra/SM_barril_obra.SM_barril_obra", MallaDe(0.5));
	ASSERT_NE(MallaRealDeModelo("Barril", 90.f, Encaje), nullptr);
	EXPECT_EQ(Encaje.Scale3D.X, 1.0);
	EXPECT_EQ(MallaRealDeModelo("", 90.f, Encaje), nullptr);
	mulvo::consola::CVarModelosReales.AsVariable()->Set(0);
	EXPECT_EQ(MallaRealDeModelo("Marquesina", 400.f, Encaje), nullptr);
	FActivos::Desmontar("/Game/Real/Fab/Calle/SM_Marquesina.SM_Marquesina");
	FActivos::Desmontar("/Game/Real/Modelos/barril_obra/SM_barril_obra.SM_barril_obra");
	FActivos::Desmontar("/Game/Real/Vegetacion/conifera_pino/SM_conifera_pino.SM_conifera_pino");
}

TEST(ActivosRealesTest, SharedMaterialsAndVegetationTints)
{
	FActivosLimpios Limpios;
	EXPECT_EQ(MaterialDeCuerpos(), MaterialDeCuerpos());
	// Equal arguments give the same material object, so plants of one look can share it.
	EXPECT_EQ(MaterialDeVegetal(0, 1, 3, 0), MaterialDeVegetal(0, 1, 3, 0));
	// Distinct per tint zone, even where the zone does not change the colour.
	EXPECT_NE(MaterialDeVegetal(3, 0, 3, 0), MaterialDeVegetal(3, 0, 4, 0));
	EXPECT_NE(MaterialDeVegetal(0, 0, 3, 0), MaterialDeVegetal(0, 0, 4, 0));
	struct Caso { uint8 Especie; int32 Seccion; uint8 Zona; int32 Variante; FLinearColor Tinte; };
	// Expected tints are products of the zone's tint and the factors of variant and section.
	// Variant 1 in zone 1 gives (0.792, 0.7956, 0.5084), and the grass row gives about (0.7076,
	// 0.8996, 0.5357).
	const Caso Casos[] = {
		{0, 1, 7, 0, {1.05f, 0.95f, 0.52f}},                 // the crown takes the zone's tint, unclamped
		{1, 1, 1, 1, {0.72f * 1.1f, 0.78f * 1.02f, 0.62f * 0.82f}}, // variant 1 warmer
		{2, 0, 6, 2, {0.85f, 0.82f, 0.78f}},                 // bark ignores zone and variant
		{3, 1, 6, 1, {0.9f, 0.88f, 0.84f}},                  // rock
		// Without the scanned grass texture, the procedural grass keeps its own tint.
		{4, 0, 9, 2, {0.78f * 1.08f * 0.84f, 0.98f * 1.02f * 0.9f, 0.62f * 0.9f * 0.96f}},
	};
	for (const Caso& K : Casos)
	{
		FLinearColor T;
		ASSERT_TRUE(MaterialDeVegetal(K.Especie, K.Seccion, K.Zona, K.Variante)->GetVectorParameterValue(FName("Tinte"), T));
		EXPECT_NEAR(T.R, K.Tinte.R, 1e-5) << int(K.Especie);
		EXPECT_NEAR(T.G, K.Tinte.G, 1e-5) << int(K.Especie);
		EXPECT_NEAR(T.B, K.Tinte.B, 1e-5) << int(K.Especie);
	}
	EXPECT_EQ(tinte_de_vegetacion(1).G, tinte_de_vegetacion(2).G);
	EXPECT_EQ(tinte_de_vegetacion(0).R, tinte_de_vegetacion(9).R);
	// A zone far outside the range still gets a usable tint.
	EXPECT_EQ(tinte_de_vegetacion(200).B, 0.62f);
}

TEST(ActivosRealesTest, ARealBroadleafIsSeenWhileTheHiddenGeneratedOneCollides)
{
	FActivosLimpios Limpios;
	using namespace mulvo::prueba;
	UWorld* Mundo = NewObject<UWorld>();
	AMulvoVegetacion* V = Mundo->SpawnActor<AMulvoVegetacion>();
	const FMulvoGlobalCoord Origen{OrigenDeTierra.X, OrigenDeTierra.Y, 0};
	const MallaCelda M = celda_sintetica(CeldaDeTierraX, CeldaDeTierraY, OrigenDeTierra, 0, 1, [](int64_t, int64_t) { return 1000; },
	                                     [](int64_t, int64_t) { return uint8_t(9); });
	PlantaColocada Arbol;
	Arbol.Tipo = 0;
	Arbol.X = M.Muestras[0].X + 1000, Arbol.Y = M.Muestras[0].Y + 1000;
	const std::vector<PlantaColocada> Plantas = {Arbol};
	// Cells are 1,000,000 units wide, so adding 500,000 puts the followed player in the middle of
	// the cell that is loaded below.
	V->SeguirAlJugador(FMulvoGlobalCoord{CeldaDeTierraX * 1000000 + 500000, CeldaDeTierraY * 1000000 + 500000, 0}, Origen, nullptr);

	// With the switch off, the mounted mesh must be ignored: the cell gets the generated component
	// alone, and it stays visible.
	mulvo::consola::CVarVegetacionReal.AsVariable()->Set(0);
	FActivos::Montar(RutaFrondosa, MallaDe(300));
	V->CargarCelda(M, Origen, {}, &Plantas);
	const FMulvoCeldaVegetal& R = V->GetCeldas().begin()->second;
	ASSERT_EQ(R.Componentes.Num(), 1);
	EXPECT_FALSE(R.Componentes[0]->bHiddenInGame);

	mulvo::consola::CVarVegetacionReal.AsVariable()->Set(1);
	// Loading the same cell again replaces its components: two are expected, not three. The entry
	// is looked up again because the reload may have rebuilt it.
	V->CargarCelda(M, Origen, {}, &Plantas);
	const FMulvoCeldaVegetal& Real = V->GetCeldas().begin()->second;
	ASSERT_EQ(Real.Componentes.Num(), 2);
	// The order matters to the checks below: the generated component comes first, the real one
	// second.
	UHierarchicalInstancedStaticMeshComponent* A = Real.Componentes[0];
	UHierarchicalInstancedStaticMeshComponent* B = Real.Componentes[1];
	// Hidden and without shadow, the generated mesh still collides, so the player meets the same
	// trunk whichever mesh is drawn.
	EXPECT_TRUE(A->bHiddenInGame);
	EXPECT_FALSE(A->CastShadow);
	EXPECT_EQ(A->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_FALSE(B->bHiddenInGame);
	EXPECT_EQ(B->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_TRUE(B->ComponentHasTag(FName("Blando")));
	float Escala;
	MallaRealDeVegetal(0, 0, Escala);
	FTransform Ta, Tb;
	A->GetInstanceTransform(0, Ta, true);
	B->GetInstanceTransform(0, Tb, true);
	// Both instances stand for one plant: the real one takes the generated one's scale times the
	// height match from the lookup.
	EXPECT_NEAR(Tb.Scale3D.X, Ta.Scale3D.X * Escala, 1e-6);
	// Only the generated component answers which plant was hit.
	EXPECT_TRUE(V->InstanciaEnPunto(A, 0, Origen).bEncontrado);
	EXPECT_FALSE(V->InstanciaEnPunto(B, 0, Origen).bEncontrado);
	FActivos::Desmontar(RutaFrondosa);
}
