/*
 * Spawns actors in a world of their own and compares their settings and their components' settings
 * with fixed expected values. The first test looks components up by name, runs them through one
 * table of collision, shadow and cooking values, then checks the light, the ticks and some plain
 * members. It ends with the two calls that switch asynchronous cooking off, which must stay after
 * the table because the table expects it on for those same meshes. The second test marks placement
 * previews as valid or invalid and compares material pointers to see which are shared.
 */
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCasa.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Framework/World.h"
#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

namespace
{
	// Gives null both when no component has the name and when the one found is not a primitive, so
	// callers check before using it. The first match ends the search.
	UPrimitiveComponent* Componente(const AActor* A, const char* Nombre)
	{
		for (UActorComponent* C : A->GetComponents())
			if (C->GetName() == Nombre) return Cast<UPrimitiveComponent>(C);
		return nullptr;
	}

	// Completa blocks on all channels and has the WorldStatic object type. Bloquea blocks the same
	// way, but its object type is left unchecked. Ninguna means NoCollision, with no look at the
	// responses.
	enum class EColision { Completa, Bloquea, Ninguna };
}

TEST(AjustesDeClasesTest, ComponentsCollideCastShadowsAndCookAsTheirClassSays)
{
	UWorld* W = NewObject<UWorld>();
	const AActor* Casa = W->SpawnActor<AMulvoCasa>(FTransform());
	const AActor* Edificio = W->SpawnActor<AMulvoEdificio>(FTransform());
	const AActor* Municipio = W->SpawnActor<AMulvoMunicipio>(FTransform());
	const AActor* Objeto = W->SpawnActor<AMulvoObjetoMundo>(FTransform());
	// Asincrono has three states: 1 expects asynchronous cooking, 0 expects it off, and -1 skips
	// the check, as for Rampa, which is a box component and not a procedural mesh.
	struct Caso { const AActor* A; const char* Nombre; EColision Colision; bool bSombra; int Asincrono; };
	for (const Caso C : {Caso{Casa, "Malla", EColision::Completa, true, 1}, Caso{Casa, "MallaPuerta", EColision::Completa, true, 0},
	                     Caso{Casa, "MallaEscalera", EColision::Ninguna, false, 0}, Caso{Casa, "MallaMuebles", EColision::Completa, true, 0},
	                     Caso{Casa, "Rampa", EColision::Completa, false, -1}, Caso{Edificio, "Fija", EColision::Completa, true, 0},
	                     Caso{Edificio, "Pluma", EColision::Ninguna, true, 0}, Caso{Edificio, "Acopio", EColision::Bloquea, true, 0},
	                     Caso{Edificio, "PaletsCamion", EColision::Ninguna, true, 0}, Caso{Edificio, "Rotulo", EColision::Ninguna, false, 0},
	                     Caso{Municipio, "Cerca", EColision::Bloquea, true, 1}, Caso{Municipio, "Lejos", EColision::Ninguna, true, 0},
	                     Caso{Municipio, "Asfalto", EColision::Ninguna, false, 0}, Caso{Municipio, "Pintura", EColision::Ninguna, false, 0},
	                     Caso{Objeto, "Malla", EColision::Completa, true, 1}, Caso{Objeto, "Rotulo", EColision::Ninguna, false, 0}})
	{
		const UPrimitiveComponent* P = Componente(C.A, C.Nombre);
		ASSERT_NE(P, nullptr) << C.Nombre;
		const bool bColisiona = C.Colision != EColision::Ninguna;
		EXPECT_EQ(P->GetCollisionEnabled(), bColisiona ? ECollisionEnabled::QueryAndPhysics : ECollisionEnabled::NoCollision) << C.Nombre;
		// With bColisiona in the condition, the loop runs zero times for a component without
		// collision.
		for (int32 K = 0; bColisiona && K < int32(ECollisionChannel::Max); ++K)
			EXPECT_EQ(P->GetCollisionResponseToChannel(ECollisionChannel(K)), ECollisionResponse::Block) << C.Nombre;
		// Reads as "if Completa, then WorldStatic"; the other two kinds pass at once.
		EXPECT_TRUE(C.Colision != EColision::Completa || P->GetCollisionObjectType() == ECollisionChannel::WorldStatic) << C.Nombre;
		EXPECT_EQ(P->CastShadow, C.bSombra) << C.Nombre;
		// The left side must come first: for -1 it ends the expression before the cast result is
		// dereferenced.
		EXPECT_TRUE(C.Asincrono < 0 || Cast<UProceduralMeshComponent>(P)->bUseAsyncCooking == (C.Asincrono == 1)) << C.Nombre;
		EXPECT_TRUE(C.A != Municipio || !P->bAffectDistanceFieldLighting) << C.Nombre;
	}
	const auto* Rampa = Cast<UBoxComponent>(Componente(Casa, "Rampa"));
	// Hidden in play, yet the table above expects it to block on all channels: a shape that is met
	// but not seen.
	EXPECT_TRUE(Rampa->bHiddenInGame);
	EXPECT_FALSE(Rampa->bCanEverAffectNavigation);
	EXPECT_FALSE(Componente(Edificio, "PaletGancho")->IsVisible());
	const auto* Luz = Cast<UPointLightComponent>(static_cast<const AMulvoCasa*>(Casa)->FindComponentByClass<UPointLightComponent>());
	ASSERT_NE(Luz, nullptr);
	EXPECT_EQ(Luz->Intensity, 280.f);
	EXPECT_EQ(Luz->AttenuationRadius, 700.f);
	EXPECT_FALSE(Luz->CastShadows);
	EXPECT_TRUE(Luz->bUseInverseSquaredFalloff);
	// Ticks: the house can tick but starts off; buildings every 1/30 s, towns every 0.25 s; bodies and objects never.
	EXPECT_TRUE(Casa->PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(Casa->PrimaryActorTick.bStartWithTickEnabled);
	// The comparison is exact, so the class has to hold this very literal; 1.f / 30.f is a
	// slightly different float and would fail.
	EXPECT_EQ(Edificio->PrimaryActorTick.TickInterval, 0.0333333f);
	EXPECT_EQ(Municipio->PrimaryActorTick.TickInterval, 0.25f);
	EXPECT_FALSE(Objeto->PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(W->SpawnActor<AMulvoCuerpo>(FTransform())->PrimaryActorTick.bCanEverTick);
	// Plain members.
	const auto* C = static_cast<const AMulvoCasa*>(Casa);
	EXPECT_EQ(C->Ancho, 800.f);
	EXPECT_EQ(C->NivelDelSuelo, 140.f);
	EXPECT_TRUE(C->TieneFamilia);
	EXPECT_EQ(static_cast<const AMulvoMunicipio*>(Municipio)->MesDeLaMalla, -1);
	EXPECT_EQ(static_cast<const AMulvoObjetoMundo*>(Objeto)->IdDeColocacion, -1);
	EXPECT_EQ(static_cast<const AMulvoObjetoMundo*>(Objeto)->Tipo, uint8(EMulvoObjetoTipo::Roca));
	// Cooking at once, before a build that the player must stand on.
	const_cast<AMulvoCasa*>(C)->MallaSinCocinadoAsincrono();
	EXPECT_FALSE(C->GetMalla()->bUseAsyncCooking);
	const_cast<AMulvoMunicipio*>(static_cast<const AMulvoMunicipio*>(Municipio))->CercaSinCocinadoAsincrono();
	EXPECT_FALSE(static_cast<const AMulvoMunicipio*>(Municipio)->GetCerca()->bUseAsyncCooking);
	delete W;
}

TEST(AjustesDeClasesTest, PlacementPreviewsShareOnePairOfMaterialsPerKind)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoBulto* Verde = W->SpawnActor<AMulvoBulto>(FTransform());
	AMulvoBulto* Rojo = W->SpawnActor<AMulvoBulto>(FTransform());
	AMulvoEscalera* Escalera = W->SpawnActor<AMulvoEscalera>(FTransform());
	Verde->MarcarColocacion(true);
	Rojo->MarcarColocacion(false);
	Escalera->MarcarValida(true);
	UMaterialInterface* Bien = Verde->GetMalla()->GetMaterial(0);
	UMaterialInterface* Mal = Rojo->GetMalla()->GetMaterial(0);
	ASSERT_NE(Bien, nullptr);
	ASSERT_NE(Mal, nullptr);
	EXPECT_NE(Bien, Mal);
	EXPECT_NE(Escalera->GetMalla()->GetMaterial(0), Bien); // the ladder keeps its own pair
	// The same actor changes from invalid to valid and must now hold the very instance Verde
	// holds, not an equal copy.
	Rojo->MarcarColocacion(true);
	EXPECT_EQ(Rojo->GetMalla()->GetMaterial(0), Bien);
	FLinearColor Tinte;
	// Mal still points at the invalid material although Rojo no longer uses it, so its tint can be
	// read here.
	ASSERT_TRUE(Cast<UMaterialInstanceDynamic>(Mal)->GetVectorParameterValue(FName("Tinte"), Tinte));
	EXPECT_EQ(Tinte, ColorDePrevisualizacionInvalida);
	delete W;
}
