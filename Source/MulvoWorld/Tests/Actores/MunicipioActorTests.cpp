// The town actor rebuilt from a town mesh: sections, signs and lenses, parked cars,
// viewpoints and the world-space lists of premises and notices.
#include "Actores/MulvoMunicipio.h"
#include "Cuerpos/coches_reales_aparcados.h"

#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Objects/Activos.h"
#include "Actores/secciones_de_municipio.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/Texture.h"
#include "Urbanismo/montar_rotulos.h"
#include "Urbanismo/texturas_procedurales.h"
#include "Activos/activos_reales.h"
#include "RedVial/vistas_de_piezas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace mulvo::escena;

namespace
{
	// The town is moved and turned a quarter, so a local point (x, y) lands at (1000 - y, 2000 +
	// x). The world positions expected in the tests below follow from this.
	AMulvoMunicipio* municipio()
	{
		UWorld* Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AGameModeBase::StaticClass());
		return Mundo->SpawnActor<AMulvoMunicipio>(FVector(1000, 2000, 30), FRotator(0, 90, 0));
	}

	// One triangle of the given height with a single material slot, enough for a mesh to be
	// mounted as an imported model.
	UStaticMesh* malla_de_prueba(float Alto)
	{
		UStaticMesh* M = NewObject<UStaticMesh>();
		FStaticMeshLOD L;
		L.Posiciones = {FVector3f(-10, 0, 0), FVector3f(10, 0, 0), FVector3f(0, 0, Alto)};
		L.Indices = {0, 1, 2};
		M->AnadirLOD(std::move(L));
		M->StaticMaterials.Add(FStaticMaterial(nullptr, FName("Pintura")));
		return M;
	}

	// Counts components of the class or of one derived from it; each IsA result adds 0 or 1.
	size_t de_clase(const AActor* A, UClass* Clase)
	{
		size_t N = 0;
		for (UActorComponent* C : A->GetComponents()) N += C->IsA(Clase);
		return N;
	}
}

TEST(MunicipioActorTest, OnlyANearMesh)
{
	AMulvoMunicipio* A = municipio();
	MallaMunicipio M;
	M.Cerca.Caja({0, 0, 0}, {100, 100, 100}, geo::Blanco);
	A->Construir(M);
	EXPECT_EQ(A->GetCerca()->GetNumSections(), 1);
	for (UProceduralMeshComponent* C : {A->GetLejos(), A->GetAsfalto(), A->GetSenales(), A->GetPintura()}) EXPECT_EQ(C->GetNumSections(), 0);
	EXPECT_TRUE(A->GetCoches().IsEmpty());
	EXPECT_TRUE(A->GetLentes().IsEmpty());
	EXPECT_TRUE(A->RotulosDeLocales.IsEmpty());
	EXPECT_TRUE(A->Carteles.IsEmpty());
	EXPECT_EQ(A->NumeroDeSenales, 0);
	EXPECT_EQ(A->GetMaterialAsfalto(), nullptr);
	ASSERT_FALSE(montajes_de_rotulos().empty());
	// The signboard component is registered even though this town has no signboards, and as the
	// newest entry it is the last one.
	EXPECT_EQ(montajes_de_rotulos().back().Componente.Get(), A->GetRotulos());

	// Asphalt comes with its material, made once for the actor's life.
	M.Asfalto.Caja({0, 0, 0}, {10, 10, 1}, geo::Blanco);
	A->Construir(M);
	UMaterialInstanceDynamic* Asfalto = A->GetMaterialAsfalto();
	ASSERT_NE(Asfalto, nullptr);
	EXPECT_EQ(A->GetAsfalto()->GetMaterial(0), static_cast<UMaterialInterface*>(Asfalto));
	// A further build of the same mesh must replace the sections, not add to them, and must keep
	// the same material object.
	A->Construir(M);
	EXPECT_EQ(A->GetMaterialAsfalto(), Asfalto);
	EXPECT_EQ(A->GetCerca()->GetNumSections(), 1);

	// A room's floor collides at once when its cooking is turned off before the build.
	EXPECT_TRUE(A->GetCerca()->bUseAsyncCooking);
	A->CercaSinCocinadoAsincrono();
	EXPECT_FALSE(A->GetCerca()->bUseAsyncCooking);
}

TEST(MunicipioActorTest, SignsAndLights)
{
	AMulvoMunicipio* A = municipio();
	MallaMunicipio M;
	// A record whose first field is 7 still raises the count of signs but makes neither sections
	// nor lenses.
	M.Senales.push_back({7, 0, 0, 1, 0, 0, 0});
	A->Construir(M);
	EXPECT_EQ(A->NumeroDeSenales, 1);   // counted, not drawn
	EXPECT_EQ(A->GetSenales()->GetNumSections(), 0);
	EXPECT_TRUE(A->GetLentes().IsEmpty());

	M.Senales.push_back({0, 100, 0, 0, 1, 0, 5});
	M.Senales.push_back({2, 200, 0, -1, 0, 1, 5});
	A->Construir(M);
	EXPECT_EQ(A->NumeroDeSenales, 3);
	EXPECT_EQ(A->GetLentes().Num(), 12);
	EXPECT_GE(A->GetSenales()->GetNumSections(), 2 + 3);
	M.Senales.clear();
	// Building without signs must also take away the lenses and sections left by the previous
	// build.
	A->Construir(M);
	EXPECT_TRUE(A->GetLentes().IsEmpty());
	EXPECT_EQ(A->GetSenales()->GetNumSections(), 0);
}

// The crossing signs and signboards made ahead with the sections (on the worker) build what the
// build makes from the mesh itself; a record with other signs than it was made from is built from the mesh.
TEST(MunicipioActorTest, SignsAndSignboardsMadeAheadAreThoseMadeFromTheMesh)
{
	MallaMunicipio Antes;
	Antes.Cerca.Caja({0, 0, 0}, {100, 100, 100}, geo::Blanco);
	// The copy shares the near mesh with the older town and differs from it only in the signs and
	// signboards added below.
	MallaMunicipio M = Antes;
	M.Senales.push_back({0, 100, 0, 0, 1, 0, 5});
	M.Senales.push_back({2, 200, 0, -1, 0, 1, 5});
	for (const char* Texto : {"BAR", "FARMACIA"})
	{
		FichaDeRotulo F;
		F.Texto = Texto;
		// The signboard is created inside the mesh's list first and then filled through the
		// reference, which is used before the list grows again.
		RotuloDeTexto& R = M.Rotulos.emplace_back();
		rotulo_de_texto(R, std::move(F), {50, 0, 300}, {1, 0, 0}, 200, 50, true);
	}
	FSeccionesDeMunicipio Hechas, Viejas;
	AMulvoMunicipio::PrepararSecciones(M, Hechas);
	AMulvoMunicipio::PrepararSecciones(Antes, Viejas);
	AMulvoMunicipio* A = municipio();
	AMulvoMunicipio* B = municipio();
	A->Construir(M, &Hechas);
	// This record was prepared from the town without signs but is handed over with the town that
	// has them. Using it as it stands would leave the second actor with no signs, so both actors
	// must end up alike.
	B->Construir(M, &Viejas);
	EXPECT_EQ(A->GetLentes().Num(), 12);
	EXPECT_EQ(B->GetLentes().Num(), 12);
	// Pointers to the getters let the same comparison run over the crossing signs and then the
	// signboards.
	for (auto Parte : {&AMulvoMunicipio::GetSenales, &AMulvoMunicipio::GetRotulos})
	{
		const UProceduralMeshComponent* Ca = (A->*Parte)();
		const UProceduralMeshComponent* Cb = (B->*Parte)();
		ASSERT_GT(Ca->GetNumSections(), 0);
		ASSERT_EQ(Ca->GetNumSections(), Cb->GetNumSections());
		for (int32 I = 0; I < Ca->GetNumSections(); ++I)
		{
			const FProcMeshSection* Sa = Ca->GetProcMeshSection(I);
			const FProcMeshSection* Sb = Cb->GetProcMeshSection(I);
			// Section numbers may have gaps; a gap has to fall at the same index in both actors.
			ASSERT_EQ(Sa == nullptr, Sb == nullptr) << I;
			if (!Sa) continue;
			EXPECT_EQ(Sa->Posiciones, Sb->Posiciones) << I;
			EXPECT_EQ(Sa->Indices, Sb->Indices) << I;
			EXPECT_EQ(Sa->UV0, Sb->UV0) << I;
			// Only the presence of a material is compared, not whether both actors share the same
			// object.
			EXPECT_EQ(Ca->GetMaterial(I) != nullptr, Cb->GetMaterial(I) != nullptr) << I;
		}
	}
	// Joins each registered label with its position rounded to whole units. Both actors stand at
	// the same place, so equal signboards give equal strings, in the same order.
	const auto etiquetas = [](const AMulvoMunicipio* X) {
		std::vector<std::string> L;
		for (const RotuloRegistrado& R : registro_de_rotulos()[TWeakObjectPtr<UProceduralMeshComponent>(X->GetRotulos())].Rotulos)
			L.push_back(std::string(*R.Etiqueta) + " " + std::to_string(std::lround(R.Posicion.X)) + " " + std::to_string(std::lround(R.Posicion.Y)));
		return L;
	};
	// The size is checked first, since two empty lists would also compare equal.
	EXPECT_EQ(etiquetas(A).size(), 2u);
	EXPECT_EQ(etiquetas(A), etiquetas(B));
}

TEST(MunicipioActorTest, ViewpointsPremisesAndNotices)
{
	// The list of pieces is shared by the whole process and may already hold entries from other
	// towns, so the checks count from its size before the build.
	const size_t Antes = lista_de_piezas(15).size();
	AMulvoMunicipio* A = municipio();
	MallaMunicipio M;
	M.IniciosDeAparcamiento.push_back({10, 20, 5, 0});
	// Same spot as the first start but with a heading of 90 instead of 0, so the two views differ
	// only in direction.
	M.IniciosDeAparcamiento.push_back({10, 20, 5, 90});
	M.CentrosDeAparcamiento.push_back({1, 2, 3});
	LocalSituado L;
	L.Semilla = 99;
	L.Local.tipo = 41;
	L.Local.nombre = "Polideportivo";
	L.Posicion = {100, 0, 0};
	L.Frente = {0, -1, 0};
	M.Locales.push_back(L);
	AnuncioColocado C;
	C.Anuncio.Clase = 2;
	C.Anuncio.Titulo = "Actividades";
	C.Anuncio.Lineas = {"una", "dos"};
	C.Posicion = {0, 100, 0};
	C.Frente = {1, 0, 0};
	M.Anuncios.push_back(C);
	A->Construir(M);

	const std::vector<VistaDePieza> V = lista_de_piezas(15);
	// The list holds a limited number of views per type, so the new ones are looked at only if
	// both still fit.
	if (Antes + 2 <= VistasPorTipo)
	{
		ASSERT_EQ(V.size(), Antes + 2);
		// The actor's yaw is added to the heading: 0 + 90 looks along +Y, and 90 + 90 = 180 looks
		// along -X.
		EXPECT_NEAR(V[Antes].Direccion.X, 0, 1e-9);
		EXPECT_NEAR(V[Antes].Direccion.Y, 1, 1e-9);
		EXPECT_NEAR(V[Antes + 1].Direccion.X, -1, 1e-9);
		EXPECT_NEAR(V[Antes + 1].Direccion.Y, 0, 1e-9);
		EXPECT_DOUBLE_EQ(V[Antes].Posicion.X, 1010);  // the root's location, no rotation of the offset
		EXPECT_DOUBLE_EQ(V[Antes].Posicion.Z, 30 + 5 + 120);
	}

	// World space through the root's transform: turned 90 degrees and moved.
	ASSERT_EQ(A->RotulosDeLocales.Num(), 1);
	const RotuloDeLocal& R = A->RotulosDeLocales[0];
	// The premises at local (100, 0) turn to (0, 100) and move to (1000, 2100). Their front (0,
	// -1) is only turned, giving (1, 0), because a direction takes no translation.
	EXPECT_NEAR(R.Posicion[0], 1000, 1e-6);
	EXPECT_NEAR(R.Posicion[1], 2100, 1e-6);
	EXPECT_NEAR(R.Direccion[0], 1, 1e-6);
	EXPECT_NEAR(R.Direccion[1], 0, 1e-6);
	EXPECT_EQ(R.Identificador, 99u);
	EXPECT_EQ(R.Nombre, "Polideportivo");
	ASSERT_EQ(A->Carteles.Num(), 1);
	// The notice at local (0, 100) turns to (-100, 0), so its world X is 1000 - 100 = 900.
	EXPECT_NEAR(A->Carteles[0].Posicion[0], 900, 1e-6);
	EXPECT_EQ(A->Carteles[0].Lineas.size(), 2u);
	// An empty town must clear both lists, or premises and notices of the previous build would
	// linger.
	A->Construir(MallaMunicipio{});
	EXPECT_TRUE(A->RotulosDeLocales.IsEmpty());
	EXPECT_TRUE(A->Carteles.IsEmpty());
}

TEST(MunicipioActorTest, ParkedCarsAsInstances)
{
	mulvo::consola::CVarVehiculosReales.Registrar();
	mulvo::consola::CVarVehiculosReales.AsVariable()->Set(1);
	// Whatever was looked up about vehicle models earlier is dropped, so this test does not depend
	// on the tests that ran before it.
	OlvidarVehiculosReales();
	AMulvoMunicipio* A = municipio();
	MallaMunicipio M;
	M.CochesAparcados.push_back({0, 0, 0, 0, 11, -1});
	M.CochesAparcados.push_back({500, 0, 0, 90, 11, 3});
	M.CochesAparcados.push_back({900, 0, 0, 90, 2, -1});
	// Without imported models no car is drawn.
	A->Construir(M);
	EXPECT_TRUE(A->GetCoches().IsEmpty());

	const char* Carroceria = "/Game/Real/Vehiculos/turismo/SM_turismo_carroceria.SM_turismo_carroceria";
	const char* Rueda = "/Game/Real/Vehiculos/turismo/SM_turismo_rueda.SM_turismo_rueda";
	FActivos::Montar(Carroceria, malla_de_prueba(140));
	FActivos::Montar(Rueda, malla_de_prueba(60));
	// The build above already ran without these models, so the lookup has to be forgotten again
	// after mounting them and before the next build.
	OlvidarVehiculosReales();
	A->Construir(M);
	// The wheels, then one body component per colour: catalogue row 3 has no model and is
	// drawn as the generic car, its colour index 11 giving generic colour 3, like the first.
	ASSERT_EQ(A->GetCoches().Num(), 3);
	// The first two cars share a colour and so become two instances of one body component; the
	// third car has its own.
	EXPECT_EQ(A->GetCoches()[1]->GetInstanceCount(), 2);
	EXPECT_EQ(A->GetCoches()[2]->GetInstanceCount(), 1);
	EXPECT_GT(A->GetCoches()[0]->GetInstanceCount(), 0);
	// Counting the actor's own components as well shows that none is left over outside the list
	// GetCoches returns.
	EXPECT_EQ(de_clase(A, UHierarchicalInstancedStaticMeshComponent::StaticClass()), 3u);

	A->Construir(MallaMunicipio{});
	EXPECT_TRUE(A->GetCoches().IsEmpty());
	EXPECT_EQ(de_clase(A, UHierarchicalInstancedStaticMeshComponent::StaticClass()), 0u);
	// Mounted assets outlive the actor. They are taken out and the lookup is forgotten, so that
	// later tests do not find these meshes.
	FActivos::Desmontar(Carroceria);
	FActivos::Desmontar(Rueda);
	OlvidarVehiculosReales();
}

TEST(MunicipioActorTest, EachSurfaceKindIsASectionWithItsPaintedMaterial)
{
	AMulvoMunicipio* A = municipio();
	MallaMunicipio M;
	M.Cerca.Caja({0, 0, 0}, {100, 100, 100}, geo::Blanco);               // a plain piece
	// The vertex count before a box is added is where that box starts. The marking is given only
	// this start, so it has to be done before the next box is appended.
	const uint32_t Techo = M.Cerca.NumVertices();
	M.Cerca.Caja({0, 0, 600}, {300, 300, 660}, geo::color_lineal(166, 82, 52));
	marcar_superficie(M.Cerca, Techo, superficie_del_pueblo::Teja);
	const uint32_t Pared = M.Cerca.NumVertices();
	M.Cerca.Caja({0, 0, 0}, {300, 300, 600}, geo::color_lineal(238, 233, 218));
	marcar_superficie(M.Cerca, Pared, superficie_del_pueblo::Muro);
	const uint32_t Pared2 = M.Lejos.NumVertices();
	M.Lejos.Caja({5000, 0, 0}, {5300, 300, 600}, geo::Blanco);
	marcar_superficie(M.Lejos, Pared2, superficie_del_pueblo::Muro);
	A->Construir(M);

	// Unmarked first with the shared body material, then the kinds in rising order.
	UProceduralMeshComponent* C = A->GetCerca();
	// The roof was added before the wall, yet the wall takes section 1 and the roof section 2: the
	// order follows the surface kind, not the order of insertion.
	ASSERT_EQ(C->GetNumSections(), 3);
	EXPECT_EQ(C->GetMaterial(0), MaterialDeCuerpos());
	// Gives null for a missing material or one without that texture, so the comparison fails
	// instead of crashing.
	const auto Albedo = [](UMaterialInterface* Mat) {
		UTexture* T = nullptr;
		return Mat && Mat->GetTextureParameterValue(FName("Albedo"), T) ? T : nullptr;
	};
	EXPECT_EQ(Albedo(C->GetMaterial(1)), static_cast<UTexture*>(textura_de_color_de_superficie(0)));
	EXPECT_EQ(Albedo(C->GetMaterial(2)), static_cast<UTexture*>(textura_de_color_de_superficie(1)));
	for (int32 S = 0; S < 3; ++S)
	{
		// One box per section: six faces of two triangles, three indices each.
		EXPECT_EQ(C->GetProcMeshSection(S)->Indices.Num(), 36) << S;
		EXPECT_TRUE(C->GetProcMeshSection(S)->bColision) << S;
	}
	// The tint takes the texture's mean colour out: the town keeps its colours on average.
	FLinearColor Tinte;
	ASSERT_TRUE(C->GetMaterial(1)->GetVectorParameterValue(FName("Tinte"), Tinte));
	const std::array<float, 3> Media = color_medio_de_superficie(0);
	// The tint is the reciprocal of the mean in each channel; a mean of 0.5, for instance, needs a
	// tint of 2.
	EXPECT_NEAR(Tinte.R * Media[0], 1.f, 1e-4f);
	EXPECT_NEAR(Tinte.G * Media[1], 1.f, 1e-4f);
	EXPECT_NEAR(Tinte.B * Media[2], 1.f, 1e-4f);
	// One material per kind for the actor, shared by its near and far meshes and kept across builds.
	ASSERT_EQ(A->GetLejos()->GetNumSections(), 1);
	// The far mesh holds only a wall, so its section 0 matches section 1 of the near one. Section
	// numbers are packed per mesh and cannot be used as surface kinds.
	EXPECT_EQ(A->GetLejos()->GetMaterial(0), C->GetMaterial(1));
	UMaterialInterface* Muro = C->GetMaterial(1);
	A->Construir(M);
	EXPECT_EQ(A->GetCerca()->GetMaterial(1), Muro);
	// The near sections collide and the far ones do not, even where they share a material.
	EXPECT_FALSE(A->GetLejos()->GetProcMeshSection(0)->bColision);
}

TEST(MunicipioActorTest, StreetLampsLightAtNightNearThePlayer)
{
	AMulvoMunicipio* A = municipio();
	MallaMunicipio M;
	M.Cerca.Caja({0, 0, 0}, {100, 100, 100}, geo::Blanco);
	// Twelve lamps in a row along local X, 25 m apart, from 0 to 27500.
	for (int32 I = 0; I < 12; ++I) M.Farolas.push_back({float(I) * 2500.f, 0.f, 500.f});
	A->Construir(M);
	ASSERT_EQ(A->GetLucesDeFarolas().Num(), AMulvoMunicipio::LucesDeFarolas);
	// A light counts as lit when it is visible; the light components exist in the same number by
	// day and by night.
	const auto encendidas = [&] {
		int32 N = 0;
		for (const UPointLightComponent* L : A->GetLucesDeFarolas()) N += L->IsVisible();
		return N;
	};
	const FTransform Raiz = A->GetRootComponent()->GetComponentTransform();
	// The player near the tenth lamp, in the world.
	const FVector Jugador = Raiz.TransformPosition(FVector(9 * 2500.f + 100.f, 0, 150));
	A->EncenderFarolas(12.0, Jugador);
	EXPECT_EQ(encendidas(), 0);

	A->EncenderFarolas(23.0, Jugador);
	ASSERT_EQ(encendidas(), 8);
	std::set<int32> Donde;
	for (const UPointLightComponent* L : A->GetLucesDeFarolas())
	{
		const FVector Local = Raiz.InverseTransformPosition(L->GetComponentLocation());
		// Dividing the local X by the spacing gives back the lamp's number. The set would also
		// shrink if two lights stood at the same lamp.
		Donde.insert(int32(std::lround(Local.X / 2500.0)));
		EXPECT_NEAR(Local.Z, 500.0, 1e-3);
		EXPECT_FLOAT_EQ(L->IntensidadEnCandelas(), 800.f);
		EXPECT_FALSE(L->CastShadows);
	}
	// The player is at local X 22600. Lamp 4 is 12600 away and lamp 3 is 15100 away, so lamp 3 is
	// the first left out; past lamp 9 there are only two more, and the rest come from behind.
	EXPECT_EQ(Donde, (std::set<int32>{4, 5, 6, 7, 8, 9, 10, 11})); // the eight nearest of lamps 0-11
	A->EncenderFarolas(20.25, Jugador);                              // dusk: half as bright
	EXPECT_FLOAT_EQ(A->GetLucesDeFarolas()[0]->IntensidadEnCandelas(), 400.f);

	// A rebuild with fewer lamps than lights leaves the others dark; a town without lamps has none lit.
	M.Farolas.resize(3);
	// Two full builds on the same actor follow, so lights lit for the earlier, longer row must not
	// stay on.
	A->Construir(M);
	A->EncenderFarolas(23.0, Jugador);
	EXPECT_EQ(encendidas(), 3);
	M.Farolas.clear();
	A->Construir(M);
	A->EncenderFarolas(23.0, Jugador);
	EXPECT_EQ(encendidas(), 0);
}
