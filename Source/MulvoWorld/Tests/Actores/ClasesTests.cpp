/*
 * Checks the module's actor classes from their declarations up to their behaviour in a world. The
 * first test reads the class registry and compares bases, member lists, flags, enums and one
 * struct's copy operations with tables written out here. The second spawns the small actors and
 * checks the components, collision settings and values they start with. The third sends line
 * traces past three of them, showing what those collision settings mean for looking and for
 * walking. The tables mirror the declarations, so adding, removing or moving a member or enum
 * value may need a change here.
 */
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCampana.h"
#include "Actores/MulvoCercados.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoHitoVida.h"
#include "Actores/MulvoHuella.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Aviacion/MulvoAeronave.h"
#include "Framework/World.h"
#include "MulvoWorldModule.h"
#include "Objects/Registry.h"
#include "Physics/Collision.h"
#include "Physics/ShapeComponents.h"
#include "Render/LightComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <gtest/gtest.h>

namespace
{
	// Searches the class's property list in order and returns a pointer into that list, or null
	// when no name matches. The callers below dereference the result at once, so they must ask for
	// a registered member.
	const UClass::FPropiedad* Miembro(const UClass* C, const char* Nombre)
	{
		for (const UClass::FPropiedad& P : C->Propiedades)
			if (P.Nombre == Nombre) return &P;
		return nullptr;
	}
}

// The table and the registry are compared in both directions: the package's class count catches a
// class without a row, and the lookup by path catches a row without a class.
TEST(ClasesTest, EveryClassIsFoundByPathWithItsBaseAndMembers)
{
	// Registration goes before the lookups, which find classes, enums and the cell struct by their
	// paths.
	mulvo::RegistrarTiposDeMulvoWorld();
	// Primero and Ultimo pin down the two ends of the member list, and Miembros its length.
	// Swapping two members in the middle goes unnoticed, while a new member fails the count. A
	// class with one member has the same name in both columns.
	struct Caso { const char* Ruta; const char* Base; int32 Miembros; const char* Primero; const char* Ultimo; };
	const Caso Casos[] = {
		{"/Script/MulvoWorld.MulvoPrimeraEscenaGameMode", "GameModeBase", 72, "CochesDeLinea", "Exposicion"},
		{"/Script/MulvoWorld.MulvoPlayerController", "PlayerController", 5, "Asa", "RepartoAPie"},
		{"/Script/MulvoWorld.MulvoExplorador", "Character", 69, "Camara", "Herramienta"},
		{"/Script/MulvoWorld.MulvoCuerpo", "Actor", 12, "Raiz", "Luces"},
		{"/Script/MulvoWorld.MulvoAeronave", "Actor", 13, "Raiz", "PivoteHilo"},
		{"/Script/MulvoWorld.MulvoEdificio", "Actor", 13, "Fija", "Rotulo"},
		{"/Script/MulvoWorld.MulvoCasa", "Actor", 6, "Malla", "LuzInterior"},
		{"/Script/MulvoWorld.MulvoMunicipio", "Actor", 9, "Senales", "Coches"},
		{"/Script/MulvoWorld.MulvoObjetoMundo", "Actor", 2, "Malla", "Rotulo"},
		{"/Script/MulvoWorld.MulvoRedVial", "Actor", 2, "Celdas", "Asfalto"},
		{"/Script/MulvoWorld.MulvoTerrenoActor", "Actor", 4, "Malla", "Finas"},
		{"/Script/MulvoWorld.MulvoUrbanismo", "Actor", 9, "Calzada", "Reales"},
		{"/Script/MulvoWorld.MulvoVegetacion", "Actor", 2, "Celdas", "Hierba"},
		{"/Script/MulvoWorld.MulvoVida", "Actor", 6, "MallasDeBancos", "Sendas"},
		{"/Script/MulvoWorld.MulvoCercados", "Actor", 1, "Malla", "Malla"},
		{"/Script/MulvoWorld.MulvoHuella", "Actor", 2, "Malla", "Bloqueo"},
		{"/Script/MulvoWorld.MulvoBulto", "Actor", 2, "CajaFisica", "Malla"},
		{"/Script/MulvoWorld.MulvoCampana", "Actor", 1, "Malla", "Malla"},
		{"/Script/MulvoWorld.MulvoEscalera", "Actor", 2, "Caja", "Malla"},
		{"/Script/MulvoWorld.MulvoHitoVida", "Actor", 2, "Malla", "Luz"},
	};
	// Twenty is the number of rows above; a new class in the package needs a row as well as a
	// higher count.
	EXPECT_EQ(FRegistroDeClases::Get().ClasesDelPaquete("/Script/MulvoWorld").Num(), 20);
	for (const Caso& K : Casos)
	{
		UClass* C = FRegistroDeClases::Get().BuscarClase(K.Ruta);
		ASSERT_NE(C, nullptr) << K.Ruta;
		EXPECT_EQ(C->GetSuperClass()->GetName(), FString(K.Base)) << K.Ruta;
		// This has to stop the test on a mismatch, because the next lines read the first and last
		// entries and need a list that is not empty.
		ASSERT_EQ(C->Propiedades.Num(), K.Miembros) << K.Ruta;
		EXPECT_EQ(C->Propiedades[0].Nombre, FString(K.Primero)) << K.Ruta;
		EXPECT_EQ(C->Propiedades.Last().Nombre, FString(K.Ultimo)) << K.Ruta;
		// Each registered member must be private, so moving one to a public section of its class
		// fails here.
		for (const UClass::FPropiedad& P : C->Propiedades) EXPECT_TRUE(P.Banderas & CPF_NativeAccessSpecifierPrivate) << *P.Nombre;
		// The engine constructs every class through its default constructor.
		UObject* O = C->Construir();
		// The object is made outside any world, so these default constructors have to work without
		// one. The test owns it and deletes it below.
		ASSERT_NE(O, nullptr);
		EXPECT_EQ(O->GetClass(), C);
		delete O;
	}
	// Visible components and transient lists are marked.
	const UClass* Casa = FRegistroDeClases::Get().BuscarClase("/Script/MulvoWorld.MulvoCasa");
	EXPECT_TRUE(Miembro(Casa, "Rampa")->Banderas & CPF_VisibleAnywhere);
	const UClass* Cuerpo = FRegistroDeClases::Get().BuscarClase("/Script/MulvoWorld.MulvoCuerpo");
	EXPECT_TRUE(Miembro(Cuerpo, "LucesFab")->Banderas & CPF_Transient);
	// The two flags are joined into one mask, so the check fails if either of them is set.
	EXPECT_FALSE(Miembro(Cuerpo, "Raiz")->Banderas & (CPF_Transient | CPF_VisibleAnywhere));
	// The registry keeps a member's type as text, so the comparison depends on its exact spelling,
	// down to the space after the comma.
	EXPECT_EQ(Miembro(FRegistroDeClases::Get().BuscarClase("/Script/MulvoWorld.MulvoVegetacion"), "Celdas")->Tipo,
	          FString("TMap<uint64, FMulvoCeldaVegetal>"));
	const UClass* Modo = FRegistroDeClases::Get().BuscarClase("/Script/MulvoWorld.MulvoPrimeraEscenaGameMode");
	EXPECT_EQ(Miembro(Modo, "CochesEnExplanada")->Tipo, FString("TMap<int32, TObjectPtr<AMulvoCuerpo>>"));

	struct Enum { const char* Ruta; int32 Valores; const char* Ultimo; };
	for (const Enum& E : {Enum{"/Script/MulvoWorld.EMulvoHuella", 3, "Situacion"}, Enum{"/Script/MulvoWorld.EMulvoContenedor", 4, "Comoda"},
	                      Enum{"/Script/MulvoWorld.EMulvoMenuInicio", 7, "Mapa"}, Enum{"/Script/MulvoWorld.EMulvoMenuNivel", 7, "Controles"},
	                      Enum{"/Script/MulvoWorld.EMulvoObjetoTipo", 33, "PuntoDeCarga"}, Enum{"/Script/MulvoWorld.EMulvoSolidez", 4, "Cogible"},
	                      Enum{"/Script/MulvoWorld.EMulvoHitoTipo", 4, "Campamento"}})
	{
		const UEnum* U = FRegistroDeClases::Get().BuscarEnum(E.Ruta);
		ASSERT_NE(U, nullptr) << E.Ruta;
		EXPECT_EQ(U->Valores.Num(), E.Valores);
		EXPECT_EQ(U->Valores.Last(), FString(E.Ultimo));
	}
	// With 33 values, a last value of 32 fits a numbering that starts at 0 and has no gaps.
	EXPECT_EQ(int(EMulvoObjetoTipo::PuntoDeCarga), 32);

	// The cell struct copies every member, its component list included.
	UScriptStruct* S = FRegistroDeClases::Get().BuscarStruct("/Script/MulvoWorld.MulvoCeldaVegetal");
	ASSERT_NE(S, nullptr);
	// Raw bytes let the registered operations do the construction instead of the C++ constructor.
	// The alignas is needed because a plain unsigned char array promises no alignment; the second
	// element is aligned too, since a type's size is a multiple of its alignment.
	alignas(FMulvoCeldaVegetal) unsigned char Memoria[2][sizeof(FMulvoCeldaVegetal)];
	S->Operaciones.Construir(Memoria[0]);
	S->Operaciones.Construir(Memoria[1]);
	auto* A = reinterpret_cast<FMulvoCeldaVegetal*>(Memoria[0]);
	auto* B = reinterpret_cast<FMulvoCeldaVegetal*>(Memoria[1]);
	A->CeldaX = -3;
	// A null entry is enough here: the copy is judged by the list's length, which goes from 0 to
	// 1.
	A->Componentes.Add(nullptr);
	A->GruposPendientes = {7, 8};
	// The destination comes first and the source second; the last argument is the number of
	// structs to copy.
	EXPECT_TRUE(S->Operaciones.CopiarArray(B, A, 1));
	EXPECT_EQ(B->CeldaX, -3);
	EXPECT_EQ(B->Componentes.Num(), 1);
	EXPECT_EQ(B->GruposPendientes, A->GruposPendientes);
	// The byte arrays run no destructor of their own, so each constructed struct must be destroyed
	// by hand to release its lists. The checks in between are EXPECT, not ASSERT, so a failed one
	// still reaches these lines.
	S->Operaciones.Destruir(Memoria[0]);
	S->Operaciones.Destruir(Memoria[1]);
}

// No Construir or other setup call is made on these actors, so what is checked is the state they
// have straight after spawning.
TEST(ActoresPequenosTest, ComponentsInOrderCollisionShadowsLightAndDefaults)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoAeronave* Aeronave = W->SpawnActor<AMulvoAeronave>();
	AMulvoBulto* Bulto = W->SpawnActor<AMulvoBulto>();
	AMulvoCampana* Campana = W->SpawnActor<AMulvoCampana>();
	AMulvoCercados* Cercados = W->SpawnActor<AMulvoCercados>();
	AMulvoEscalera* Escalera = W->SpawnActor<AMulvoEscalera>();
	AMulvoHitoVida* Hito = W->SpawnActor<AMulvoHitoVida>();
	AMulvoHuella* Huella = W->SpawnActor<AMulvoHuella>();
	// The components by creation order: the first is the root, the second hangs from it.
	struct Caso { AActor* A; std::vector<const char*> Componentes; bool bTick; };
	// These are the components' object names, which can differ from the member names in the
	// registry table: the member CajaFisica of AMulvoBulto holds a component named "Caja", and the
	// member Malla of AMulvoCercados one named "Cercados".
	for (const Caso& C : {Caso{Aeronave, {"Raiz"}, true}, Caso{Bulto, {"Caja", "Malla"}, false}, Caso{Campana, {"Malla"}, false},
	                      Caso{Cercados, {"Cercados"}, false}, Caso{Escalera, {"Caja", "Malla"}, false}, Caso{Hito, {"Malla", "Luz"}, false},
	                      Caso{Huella, {"Malla", "Bloqueo"}, false}})
	{
		const FString Clase = C.A->GetClass()->GetName();
		const TArray<UActorComponent*>& L = C.A->GetComponents();
		// Equal lengths are required first, so the loop below cannot index past the expected
		// names.
		ASSERT_EQ(L.Num(), int32(C.Componentes.size())) << *Clase;
		for (int32 I = 0; I < L.Num(); ++I) EXPECT_EQ(L[I]->GetName(), FString(C.Componentes[size_t(I)])) << *Clase;
		EXPECT_EQ(static_cast<UActorComponent*>(C.A->GetRootComponent()), L[0]) << *Clase;
		// Actors with a root alone have no second component to check.
		if (L.Num() > 1) { EXPECT_EQ(Cast<USceneComponent>(L[1])->GetAttachParent(), C.A->GetRootComponent()) << *Clase; }
		EXPECT_EQ(C.A->PrimaryActorTick.bCanEverTick, C.bTick) << *Clase;
	}

	using enum ECollisionChannel;
	using enum ECollisionResponse;
	EXPECT_EQ(Bulto->GetCajaFisica()->GetCollisionProfileName(), FName("PhysicsActor"));
	EXPECT_EQ(Bulto->GetCajaFisica()->GetCollisionResponseToChannel(Visibility), Block);
	EXPECT_EQ(Escalera->GetCaja()->GetCollisionProfileName(), FName("BlockAllDynamic"));
	// The profile's name speaks of blocking everything, yet the Pawn channel is ignored; this
	// exception is what lets a walker pass through the ladder's box.
	EXPECT_EQ(Escalera->GetCaja()->GetCollisionResponseToChannel(Pawn), Ignore);
	// These meshes are only for show. For the crate and the ladder, the box beside the mesh takes
	// the collisions.
	for (UProceduralMeshComponent* M : {Bulto->GetMalla(), Campana->GetMalla(), Escalera->GetMalla()})
		EXPECT_EQ(M->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_TRUE(Campana->GetMalla()->CastShadow);
	EXPECT_TRUE(Cercados->GetMalla()->CastShadow);
	for (UProceduralMeshComponent* M : {Cercados->GetMalla(), Hito->GetMalla(), Huella->GetMalla()}) EXPECT_TRUE(M->bUseAsyncCooking);
	EXPECT_EQ(Hito->GetMalla()->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Hito->GetMalla()->GetCollisionObjectType(), WorldStatic);
	EXPECT_EQ(Huella->GetMalla()->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	for (const ECollisionChannel K : {WorldStatic, WorldDynamic, Pawn, Visibility, Camera})
	{
		EXPECT_EQ(Hito->GetMalla()->GetCollisionResponseToChannel(K), Block);
		// Both meshes go through the same five channels. The milestone blocks each of them, while
		// the mark answers Visibility alone, so it can be looked at without standing in anyone's
		// way.
		EXPECT_EQ(Huella->GetMalla()->GetCollisionResponseToChannel(K), K == Visibility ? Block : Ignore);
	}
	EXPECT_EQ(Huella->GetBloqueo()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

	// The milestone lights its surroundings before its kind is set, without a shadow.
	const UPointLightComponent* Luz = Hito->GetLuz();
	EXPECT_EQ(Luz->Intensity, 450.f);
	EXPECT_EQ(Luz->AttenuationRadius, 900.f);
	EXPECT_FALSE(Luz->CastShadows);

	EXPECT_EQ(Escalera->Longitud, 200.f);
	EXPECT_EQ(Hito->TipoDeHito, EMulvoHitoTipo::Via);
	EXPECT_EQ(Huella->TipoDeHuella, EMulvoHuella::Hoyo);
	EXPECT_EQ(Huella->IdDeSituacion, 0);
	EXPECT_EQ(Huella->PosicionGlobal.XMm, 0);
	EXPECT_EQ(Bulto->TipoDeCarga, 0);
	EXPECT_EQ(Bulto->Cantidad, 0);
	EXPECT_FALSE(Aeronave->EnExposicion);
	EXPECT_EQ(Aeronave->Tren, 1.f);
	EXPECT_EQ(Aeronave->Regimen, 0.f);
}

// The three actors stand in a row on the x axis, ladder at 500, mark at 1000 and crate at 2000,
// and each trace runs along that axis from 0 to 3000. Whatever is hit first is thus the nearest
// thing that blocks the channel and is not ignored.
TEST(ActoresPequenosTest, TheLookTraceFindsMarksAndCratesWhileTheWalkerPassesMarksAndLadders)
{
	UWorld* W = NewObject<UWorld>();
	AMulvoHuella* Huella = W->SpawnActor<AMulvoHuella>(FVector(1000, 0, 0), FRotator());
	// A flat square mark, 1 m across, lying across the traces' path.
	Huella->GetMalla()->CreateMeshSection_LinearColor(0, {{0, -50, -50}, {0, 50, -50}, {0, 50, 50}, {0, -50, 50}}, {0, 1, 2, 0, 2, 3}, {}, {}, {},
	                                                    {}, true);
	AMulvoEscalera* Escalera = W->SpawnActor<AMulvoEscalera>(FVector(500, 0, 0), FRotator());
	// Extents are half sizes, so the box reaches from x = 480 to 520 and from z = -100 to 100,
	// across the trace's line at z = 0.
	Escalera->GetCaja()->SetBoxExtent({20, 20, 100});
	AMulvoBulto* Bulto = W->SpawnActor<AMulvoBulto>(FVector(2000, 0, 0), FRotator());
	Bulto->GetCajaFisica()->SetBoxExtent({30, 30, 30});

	FHitResult G;
	const FVector Desde(0, 0, 0), Hasta(3000, 0, 0);
	// The look-at trace stops at the ladder's box first.
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, Desde, Hasta, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_EQ(G.GetActor(), Escalera);
	FCollisionQueryParams SinEscalera;
	SinEscalera.AddIgnoredActor(Escalera);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, Desde, Hasta, ECollisionChannel::Visibility, SinEscalera));
	EXPECT_EQ(G.GetComponent(), Huella->GetMalla());
	// The ignore list grows from trace to trace: with the ladder and now the mark left out, the
	// crate is next.
	SinEscalera.AddIgnoredActor(Huella);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, Desde, Hasta, ECollisionChannel::Visibility, SinEscalera));
	EXPECT_EQ(G.GetComponent(), Bulto->GetCajaFisica());
	// The walker passes the ladder and the mark and meets the crate.
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, Desde, Hasta, ECollisionChannel::Pawn, FCollisionQueryParams()));
	EXPECT_EQ(G.GetActor(), Bulto);
	// The mark's blocking box never collides.
	Huella->GetBloqueo()->SetBoxExtent({50, 50, 50});
	FCollisionQueryParams SoloHuella;
	SoloHuella.AddIgnoredActor(Escalera);
	SoloHuella.AddIgnoredActor(Bulto);
	// The mesh would answer the Visibility trace itself, so it is emptied first. With the ladder
	// and the crate ignored, the enlarged box is the only shape left on the line, and a hit could
	// only come from it.
	Huella->GetMalla()->ClearAllMeshSections();
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, Desde, Hasta, ECollisionChannel::Visibility, SoloHuella));
}
