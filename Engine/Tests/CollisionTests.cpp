#include "Framework/World.h"
#include "Physics/Bvh.h"
#include "Physics/Collision.h"
#include "Physics/ShapeComponents.h"
#include "Platform/Tasks.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

namespace
{
	class ASueloDePrueba : public AActor
	{
		MULVO_CLASS(ASueloDePrueba, AActor)
	public:
		ASueloDePrueba()
		{
			Malla = CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
			RootComponent = Malla;
		}
		// A square grid of N x N quads, Paso cm apart, at height Z, front face up.
		void Rejilla(int32 N, double Paso, double Z, bool bColision)
		{
			TArray<FVector> P;
			TArray<int32> I;
			for (int32 Y = 0; Y <= N; ++Y)
				for (int32 X = 0; X <= N; ++X) P.Add({X * Paso, Y * Paso, Z});
			for (int32 Y = 0; Y < N; ++Y)
				for (int32 X = 0; X < N; ++X)
				{
					const int32 A = Y * (N + 1) + X, B = A + 1, C = A + N + 1, D = C + 1;
					I.insert(I.end(), {A, B, C, B, D, C});
				}
			Malla->CreateMeshSection_LinearColor(0, P, I, {}, {}, {}, {}, bColision);
		}
		UProceduralMeshComponent* Malla;
	};
	IMPLEMENT_MULVO_CLASS(ASueloDePrueba, "SueloDePrueba")

	class ACajaDePrueba : public AActor
	{
		MULVO_CLASS(ACajaDePrueba, AActor)
	public:
		ACajaDePrueba()
		{
			Caja = CreateDefaultSubobject<UBoxComponent>("Caja");
			RootComponent = Caja;
			Caja->SetBoxExtent({50, 50, 50});
		}
		UBoxComponent* Caja;
	};
	IMPLEMENT_MULVO_CLASS(ACajaDePrueba, "CajaDePrueba")

	// The sections of a 2 x 2 grid 40 high, to be shared by several meshes.
	std::shared_ptr<const FSeccionesCompartidas> secciones_de_rejilla(UWorld* W)
	{
		ASueloDePrueba* Molde = W->SpawnActor<ASueloDePrueba>();
		Molde->Rejilla(2, 100.0, 40.0, true);
		TArray<FProcMeshSection> Lista;
		Lista.Add(*Molde->Malla->GetProcMeshSection(0));
		Molde->Destroy();
		return std::make_shared<const FSeccionesCompartidas>(std::move(Lista));
	}
}

TEST(CollisionTest, TracesHitTheNearestMeshOrBox)
{
	UWorld* W = NewObject<UWorld>();
	ASueloDePrueba* Suelo = W->SpawnActor<ASueloDePrueba>(FVector(-5000, -5000, 0), FRotator());
	Suelo->Rejilla(100, 100.0, 0.0, true); // 20,000 triangles
	ACajaDePrueba* Caja = W->SpawnActor<ACajaDePrueba>(FVector(1000, 0, 100), FRotator(0, 45, 0));

	FHitResult G;
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {123, 456, 1000}, {123, 456, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_EQ(G.GetActor(), Suelo);
	EXPECT_NEAR(G.ImpactPoint.Z, 0.0, 1e-9);
	EXPECT_NEAR(G.Distance, 1000.0, 1e-9);
	EXPECT_TRUE(G.ImpactNormal.Equals({0, 0, 1}, 1e-9));
	// From below the ground is met too, with the normal facing the trace.
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {10, 10, -500}, {10, 10, 500}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_TRUE(G.ImpactNormal.Equals({0, 0, -1}, 1e-9));

	// The box stands on the ground: from above it is met first.
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {1000, 0, 1000}, {1000, 0, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_EQ(G.GetActor(), Caja);
	EXPECT_NEAR(G.ImpactPoint.Z, 150.0, 1e-9);
	FCollisionQueryParams SinCaja;
	SinCaja.AddIgnoredActor(Caja);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {1000, 0, 1000}, {1000, 0, -1000}, ECollisionChannel::Visibility, SinCaja));
	EXPECT_EQ(G.GetActor(), Suelo);
	// Turned by 45 degrees: a corner reaches 70.7 cm out along x.
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {1000 - 200, 0, 100}, {1000, 0, 100}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.X, 1000 - 50 * std::sqrt(2.0), 1e-6);
	// Starting inside.
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {1000, 0, 100}, {1000, 0, 1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_TRUE(G.bStartPenetrating);
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, {9000, 9000, 10}, {9000, 9000, -10}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	delete W;
}

TEST(CollisionTest, ChannelsProfilesAndCollisionFlags)
{
	UWorld* W = NewObject<UWorld>();
	ASueloDePrueba* Suelo = W->SpawnActor<ASueloDePrueba>();
	Suelo->Rejilla(2, 100.0, 0.0, true);
	FHitResult G;
	const FVector A(50, 50, 100), B(50, 50, -100);
	Suelo->Malla->SetCollisionResponseToAllChannels(ECollisionResponse::Ignore);
	Suelo->Malla->SetCollisionResponseToChannel(ECollisionChannel::Visibility, ECollisionResponse::Block);
	EXPECT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Pawn, FCollisionQueryParams()));
	Suelo->Malla->SetCollisionProfileName("BlockAll");
	EXPECT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Pawn, FCollisionQueryParams()));
	Suelo->Malla->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	Suelo->Malla->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	EXPECT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	// A section without collision is not traced; replacing the section re-cooks.
	Suelo->Rejilla(2, 100.0, 0.0, false);
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	Suelo->Rejilla(2, 100.0, 30.0, true);
	ASSERT_TRUE(Suelo->ActorLineTraceSingle(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 30.0, 1e-9);
	Suelo->SetActorEnableCollision(false);
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	delete W;
}

namespace
{
	// A flat 10 x 10 grid at height 0 cooking on workers, and a vertical trace through its middle.
	struct FSueloAsincrono
	{
		UWorld* W = NewObject<UWorld>();
		ASueloDePrueba* Suelo = W->SpawnActor<ASueloDePrueba>(FVector(0, 0, 0), FRotator());
		FHitResult G;
		const FVector A{500, 500, 1000}, B{500, 500, -1000};
		FSueloAsincrono()
		{
			Suelo->Malla->bUseAsyncCooking = true;
			Suelo->Rejilla(10, 100.0, 0.0, true);
		}
		~FSueloAsincrono()
		{
			FPoolDeTareas::Get().EsperarTodas();
			delete W;
		}
		// The height the trace meets, -1 for none.
		double Altura() { return W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()) ? G.ImpactPoint.Z : -1.0; }
	};
}

// An async-cooking mesh changed after its first cook keeps tracing its old tree until a later frame
// takes the new one; a trace that passes by its bounds cooks nothing, and a full cook takes it at once.
TEST(CollisionTest, AsyncCookingKeepsTheOldTreeUntilALaterFrame)
{
	FSueloAsincrono F;
	UWorld* W = F.W;
	ASueloDePrueba* Suelo = F.Suelo;
	FHitResult& G = F.G;
	const FVector A = F.A, B = F.B;
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 0.0, 1e-6);

	Suelo->Rejilla(10, 100.0, 300.0, true);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 0.0, 1e-6) << "the frame of the change traces the old tree";
	FPoolDeTareas::Get().EsperarTodas();
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 0.0, 1e-6) << "a cook started this frame is not taken in it, done or not";
	W->Tick(1.f / 60.f);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 300.0, 1e-6);

	Suelo->Rejilla(10, 100.0, 600.0, true);
	Suelo->Malla->CocinarColision();
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 600.0, 1e-6);

	// Far off the grid the trace misses without a tree, even while one is due.
	Suelo->Rejilla(10, 100.0, 900.0, true);
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, {50000, 50000, 1000}, {50000, 50000, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 600.0, 1e-6);
}

// Changes made while a cook is on the worker start no second one: that cook is taken on a later frame (newer
// than the tree in use) and the next one, for the mesh as it stands, starts then.
TEST(CollisionTest, AsyncCookingChangedAgainMidCookTakesItsCookThenTheNext)
{
	FSueloAsincrono F;
	EXPECT_NEAR(F.Altura(), 0.0, 1e-6);
	F.Suelo->Rejilla(10, 100.0, 300.0, true);
	EXPECT_NEAR(F.Altura(), 0.0, 1e-6);
	F.Suelo->Rejilla(10, 100.0, 600.0, true);
	EXPECT_NEAR(F.Altura(), 0.0, 1e-6) << "the old tree serves while the first cook is out";
	FPoolDeTareas::Get().EsperarTodas();
	F.W->Tick(1.f / 60.f);
	EXPECT_NEAR(F.Altura(), 300.0, 1e-6) << "the first cook, newer than the old tree, is taken";
	FPoolDeTareas::Get().EsperarTodas();
	F.W->Tick(1.f / 60.f);
	EXPECT_NEAR(F.Altura(), 600.0, 1e-6);
}

// A mesh without async cooking, or never cooked, cooks at the first trace; emptied on a worker, it hits nothing at once.
TEST(CollisionTest, SyncCookingAndSectionsFreedOnAWorker)
{
	UWorld* W = NewObject<UWorld>();
	ASueloDePrueba* Suelo = W->SpawnActor<ASueloDePrueba>(FVector(0, 0, 0), FRotator());
	Suelo->Rejilla(4, 100.0, 50.0, true);
	FHitResult G;
	const FVector A(200, 200, 1000), B(200, 200, -1000);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 50.0, 1e-6);
	Suelo->Rejilla(4, 100.0, 80.0, true);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 80.0, 1e-6);
	const uint64 Version = Suelo->Malla->GetVersion();
	Suelo->Malla->ClearAllMeshSections();
	EXPECT_EQ(Suelo->Malla->GetNumSections(), 0);
	EXPECT_NE(Suelo->Malla->GetVersion(), Version);
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	FPoolDeTareas::Get().EsperarTodas();
	delete W;
}

// A tree cooked ahead from a new mesh's sections answers its traces as its own cook would, and is
// refused by a mesh that has a tree already (that one keeps cooking its changes as before).
TEST(CollisionTest, ATreeCookedAheadServesOnlyAMeshWithoutOne)
{
	UWorld* W = NewObject<UWorld>();
	ASueloDePrueba* Propio = W->SpawnActor<ASueloDePrueba>(FVector(0, 0, 0), FRotator());
	ASueloDePrueba* Adelantado = W->SpawnActor<ASueloDePrueba>(FVector(5000, 0, 0), FRotator());
	for (ASueloDePrueba* S : {Propio, Adelantado}) S->Rejilla(6, 100.0, 40.0, true);
	Adelantado->Malla->CreateMeshSection_LinearColor(2, {{0, 0, 90}, {600, 0, 90}, {0, 600, 90}}, {0, 1, 2}, {}, {}, {}, {}, true);
	Propio->Malla->CreateMeshSection_LinearColor(2, {{0, 0, 90}, {600, 0, 90}, {0, 600, 90}}, {0, 1, 2}, {}, {}, {}, {}, true);
	std::vector<const FProcMeshSection*> Secciones;
	for (int32 I = 0; I < Adelantado->Malla->GetNumSections(); ++I) Secciones.push_back(Adelantado->Malla->GetProcMeshSection(I));
	EXPECT_FALSE(Adelantado->Malla->TieneArbol());
	Adelantado->Malla->TomarArbolCocinado(UProceduralMeshComponent::CocinarArbolDe(Secciones));
	EXPECT_TRUE(Adelantado->Malla->TieneArbol());
	for (const FVector& P : {FVector(100, 100, 0), FVector(550, 550, 0), FVector(20, 300, 0), FVector(700, 100, 0)})
	{
		FHitResult A, B;
		const bool bA = Propio->Malla->LineTraceComponent(A, P + FVector(0, 0, 1000), P - FVector(0, 0, 1000), FCollisionQueryParams());
		const FVector Q = P + FVector(5000, 0, 0);
		const bool bB = Adelantado->Malla->LineTraceComponent(B, Q + FVector(0, 0, 1000), Q - FVector(0, 0, 1000), FCollisionQueryParams());
		ASSERT_EQ(bA, bB) << P.X << " " << P.Y;
		if (bA)
		{
			EXPECT_DOUBLE_EQ(A.ImpactPoint.Z, B.ImpactPoint.Z);
			EXPECT_EQ(A.Item, B.Item);
			EXPECT_EQ(A.FaceIndex, B.FaceIndex);
		}
	}
	// With a tree of its own, a mesh keeps it: the one handed in was cooked from other sections.
	Adelantado->Malla->TomarArbolCocinado(UProceduralMeshComponent::CocinarArbolDe({}));
	FHitResult G;
	EXPECT_TRUE(W->LineTraceSingleByChannel(G, {5100, 100, 1000}, {5100, 100, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	FPoolDeTareas::Get().EsperarTodas();
	delete W;
}

// A caller that cannot spend a cook in its frame asks for it on a worker and traces once nothing is left to cook:
// a mesh cooking in place, one with async cooking and shared sections alike.
TEST(CollisionTest, CollisionAskedForOnAWorkerIsTakenOnALaterFrame)
{
	UWorld* W = NewObject<UWorld>();
	auto Datos = secciones_de_rejilla(W);
	ASueloDePrueba* Compartido = W->SpawnActor<ASueloDePrueba>(FVector(0, 0, 0), FRotator());
	Compartido->Malla->CompartirSecciones(Datos);
	ASueloDePrueba* EnSitio = W->SpawnActor<ASueloDePrueba>(FVector(1000, 0, 0), FRotator());
	ASueloDePrueba* Asincrono = W->SpawnActor<ASueloDePrueba>(FVector(2000, 0, 0), FRotator());
	Asincrono->Malla->bUseAsyncCooking = true;
	for (ASueloDePrueba* S : {EnSitio, Asincrono}) S->Rejilla(2, 100.0, 60.0, true);
	for (ASueloDePrueba* S : {Compartido, EnSitio, Asincrono})
	{
		EXPECT_TRUE(S->Malla->ColisionPorCocinar());
		S->Malla->CocinarEnSegundoPlano();
		S->Malla->CocinarEnSegundoPlano(); // asked again while it cooks: nothing more
	}
	FPoolDeTareas::Get().EsperarTodas();
	EXPECT_TRUE(Datos->EstaCocido());
	EXPECT_FALSE(Compartido->Malla->ColisionPorCocinar());
	// Cooked in the frame it was asked for, a tree is not taken in it: the trace would still cook.
	EXPECT_TRUE(EnSitio->Malla->ColisionPorCocinar());
	W->Tick(1.f / 60.f);
	for (ASueloDePrueba* S : {Compartido, EnSitio, Asincrono}) EXPECT_FALSE(S->Malla->ColisionPorCocinar());
	EXPECT_FALSE(EnSitio->Malla->TieneArbol());
	FHitResult G;
	for (const auto& [S, Z] : {std::pair{Compartido, 40.0}, std::pair{EnSitio, 60.0}, std::pair{Asincrono, 60.0}})
	{
		const FVector P = S->GetActorLocation() + FVector(100, 100, 0);
		ASSERT_TRUE(W->LineTraceSingleByChannel(G, P + FVector(0, 0, 1000), P - FVector(0, 0, 1000), ECollisionChannel::Visibility, FCollisionQueryParams()));
		EXPECT_EQ(G.GetActor(), S);
		EXPECT_NEAR(G.ImpactPoint.Z, Z, 1e-6);
	}
	EXPECT_TRUE(EnSitio->Malla->TieneArbol());
	// Sections changed after the cook was asked for: the tree of the old ones is not taken.
	EnSitio->Rejilla(2, 100.0, 90.0, true);
	EnSitio->Malla->CocinarEnSegundoPlano();
	EnSitio->Rejilla(2, 100.0, 120.0, true);
	FPoolDeTareas::Get().EsperarTodas();
	W->Tick(1.f / 60.f);
	EXPECT_TRUE(EnSitio->Malla->ColisionPorCocinar());
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {1100, 100, 1000}, {1100, 100, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 120.0, 1e-6);
	FPoolDeTareas::Get().EsperarTodas();
	delete W;
}

// Thousands of ignored actors: every one is left out, as are those pushed straight into the list.
TEST(CollisionTest, ManyIgnoredActorsAreAllLeftOut)
{
	UWorld* W = NewObject<UWorld>();
	TArray<AActor*> Cajas;
	for (int32 I = 0; I < 3000; ++I) Cajas.Add(W->SpawnActor<ACajaDePrueba>(FVector(0, 0, 100.0 * I), FRotator()));
	FCollisionQueryParams Q;
	Q.AddIgnoredActors(Cajas);
	Q.AddIgnoredActor(Cajas[5]); // twice: listed once
	EXPECT_EQ(Q.IgnoredActors.Num(), 3000);
	FHitResult G;
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, {0, 0, 400000}, {0, 0, -1000}, ECollisionChannel::Visibility, Q));
	FCollisionQueryParams R;
	for (int32 I = 1; I < 3000; ++I) R.AddIgnoredActor(Cajas[I]);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {0, 0, 400000}, {0, 0, -1000}, ECollisionChannel::Visibility, R));
	EXPECT_EQ(G.GetActor(), Cajas[0]);
	R.IgnoredActors.Add(Cajas[0]); // pushed past the index: the list answers
	EXPECT_TRUE(R.IgnoraActor(Cajas[0]));
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, {0, 0, 400000}, {0, 0, -1000}, ECollisionChannel::Visibility, R));
	delete W;
}

// Two meshes holding the same shared sections, at two places: each traces them where it stands, and
// one changing a section makes its own copy, which the other never sees.
TEST(CollisionTest, SharedSectionsAreTracedByEachHolderAndCopiedOnChange)
{
	UWorld* W = NewObject<UWorld>();
	auto Datos = secciones_de_rejilla(W);

	ASueloDePrueba* A = W->SpawnActor<ASueloDePrueba>(FVector(0, 0, 0), FRotator());
	ASueloDePrueba* B = W->SpawnActor<ASueloDePrueba>(FVector(1000, 0, 100), FRotator());
	for (ASueloDePrueba* S : {A, B})
	{
		S->Malla->bUseAsyncCooking = true;
		S->Malla->CompartirSecciones(Datos);
		EXPECT_EQ(S->Malla->SeccionesCompartidas(), Datos.get());
		EXPECT_EQ(S->Malla->GetNumSections(), 1);
		EXPECT_DOUBLE_EQ(S->Malla->LimitesLocales().Max.X, 200.0);
	}
	FHitResult G;
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {100, 100, 1000}, {100, 100, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_EQ(G.GetActor(), A);
	EXPECT_NEAR(G.ImpactPoint.Z, 40.0, 1e-6) << "shared sections are traced at once, with no cook to wait for";
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {1100, 100, 1000}, {1100, 100, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_EQ(G.GetActor(), B);
	EXPECT_NEAR(G.ImpactPoint.Z, 140.0, 1e-6);

	// B hides its section: A's stays visible and shared, B holds a copy of its own.
	B->Malla->SetMeshSectionVisible(0, false);
	EXPECT_EQ(B->Malla->SeccionesCompartidas(), nullptr);
	EXPECT_FALSE(B->Malla->IsMeshSectionVisible(0));
	EXPECT_TRUE(A->Malla->IsMeshSectionVisible(0));
	EXPECT_EQ(A->Malla->SeccionesCompartidas(), Datos.get());
	EXPECT_TRUE(Datos->Secciones()[0].bVisible);
	// A replaced section is its holder's alone too.
	A->Rejilla(2, 100.0, 70.0, true);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {100, 100, 1000}, {100, 100, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 70.0, 1e-6);
	EXPECT_NEAR(Datos->Secciones()[0].Limites.Max.Z, 40.0, 1e-9);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, {1100, 100, 1000}, {1100, 100, -1000}, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 140.0, 1e-6);
	// Emptied, a holder lets the shared sections go, on a worker.
	B->Malla->CompartirSecciones(Datos);
	B->Malla->ClearAllMeshSections();
	EXPECT_EQ(B->Malla->GetNumSections(), 0);
	FPoolDeTareas::Get().EsperarTodas();
	EXPECT_EQ(Datos.use_count(), 1);
	delete W;
}

// A mesh's traces follow its sections as they are now, on the game thread and on a worker alike: after a move
// of its grid up and down, a grid that does not collide, a clear and its data let go, each trace hits where the
// sections are, or misses.
TEST(CollisionTest, MeshTracesFollowTheSectionsAsTheyAreNow)
{
	UWorld* W = NewObject<UWorld>();
	ASueloDePrueba* S = W->SpawnActor<ASueloDePrueba>(FVector(0, 0, 0), FRotator());
	struct Paso { const char* Nombre; int32 Accion; double Z; };
	enum { Rejilla, SinColision, Vaciar, Soltar };
	const Paso Pasos[] = {{"al suelo", Rejilla, 0.0}, {"arriba", Rejilla, 300.0}, {"abajo", Rejilla, -300.0}, {"sin colision", SinColision, 0.0},
	                      {"otra vez", Rejilla, 300.0}, {"vaciada", Vaciar, 0.0}, {"de nuevo", Rejilla, 100.0}, {"soltada", Soltar, 0.0},
	                      {"al final", Rejilla, 300.0}};
	// Vertical segments over the grid: a long one, and a short one from 500 down to 250.
	const struct { FVector Desde, Hasta; } Trazos[] = {{{150, 150, 1000}, {150, 150, -1000}}, {{250, 50, 500}, {250, 50, 250}}};
	for (const Paso& P : Pasos)
	{
		bool bHay = true;
		if (P.Accion == Rejilla) S->Rejilla(4, 100.0, P.Z, true);
		if (P.Accion == SinColision) S->Rejilla(4, 100.0, P.Z, false);
		if (P.Accion == Vaciar) S->Malla->ClearAllMeshSections();
		if (P.Accion == Soltar) S->Malla->SoltarEnSegundoPlano();
		if (P.Accion != Rejilla) bHay = false;
		for (const auto& T : Trazos)
		{
			const bool bAlcanza = bHay && T.Desde.Z >= P.Z && T.Hasta.Z <= P.Z;
			FHitResult Aqui, Fuera;
			const bool bAqui = S->Malla->LineTraceComponent(Aqui, T.Desde, T.Hasta, FCollisionQueryParams());
			bool bFuera = false;
			std::thread([&] { bFuera = S->Malla->LineTraceComponent(Fuera, T.Desde, T.Hasta, FCollisionQueryParams()); }).join();
			EXPECT_EQ(bAqui, bAlcanza) << P.Nombre << " desde " << T.Desde.Z;
			EXPECT_EQ(bFuera, bAlcanza) << P.Nombre << " desde " << T.Desde.Z;
			if (bAqui && bAlcanza) { EXPECT_NEAR(Aqui.ImpactPoint.Z, P.Z, 1e-6) << P.Nombre; }
			if (bFuera && bAlcanza) { EXPECT_NEAR(Fuera.ImpactPoint.Z, P.Z, 1e-6) << P.Nombre; }
		}
	}
	FPoolDeTareas::Get().EsperarTodas();
	delete W;
}

// A triangle tree's trace gives the nearest of every triangle's own test, the lower triangle on a tie: on a
// rough grid, for segments along the axes through its vertices and box faces, slanted ones and ones that miss.
TEST(CollisionTest, TriangleTreeTraceIsTheNearestOfEveryTriangle)
{
	TArray<FVector> V;
	TArray<int32> I, E;
	constexpr int32 N = 12;
	for (int32 Y = 0; Y <= N; ++Y)
		for (int32 X = 0; X <= N; ++X) V.Add({X * 100.0, Y * 100.0, double((X * 37 + Y * 11) % 7) * 20.0});
	for (int32 Y = 0; Y < N; ++Y)
		for (int32 X = 0; X < N; ++X)
		{
			const int32 A = Y * (N + 1) + X, B = A + 1, C = A + N + 1, D = C + 1;
			I.insert(I.end(), {A, B, C, B, D, C});
			E.insert(E.end(), {A, A});
		}
	// A second layer over part of it, and a wall across it.
	const int32 Base = V.Num();
	V.insert(V.end(), {{200, 200, 100}, {700, 200, 100}, {200, 700, 100}, {500, 0, -50}, {500, 1200, -50}, {500, 0, 300}});
	I.insert(I.end(), {Base, Base + 1, Base + 2, Base + 3, Base + 4, Base + 5});
	E.insert(E.end(), {-1, -2});
	FBvhDeTriangulos Arbol;
	Arbol.Construir(V, I, E);
	const struct { FVector P, Q; } Trazos[] = {
		{{300, 300, 1000}, {300, 300, -1000}}, {{500, 600, 1000}, {500, 600, -1000}}, {{450, 450, 1000}, {450, 450, -1000}},
		{{200, 200, 500}, {200, 200, -500}},   {{0, 0, 500}, {0, 0, -500}},           {{1200, 1200, 500}, {1200, 1200, -500}},
		{{-100, 500, 60}, {1300, 500, 60}},    {{500, -100, 100}, {500, 1300, 100}},  {{100, 100, 100}, {1100, 1100, 0}},
		{{1150, 50, 400}, {50, 1150, -100}},   {{300, 300, 1000}, {300, 300, 500}},   {{2000, 2000, 100}, {3000, 2000, 100}},
		{{600, 650, 100}, {100, 650, 100}},    {{700, 200, 300}, {700, 200, 100}}};
	for (const auto& T : Trazos)
	{
		const FVector D = T.Q - T.P;
		double Mejor = 2.0;
		int32 Cual = -1;
		for (int32 K = 0; K < I.Num() / 3; ++K)
		{
			double TT;
			if (mulvo::colision::SegmentoContraTriangulo(T.P, D, V[I[K * 3]], V[I[K * 3 + 1]], V[I[K * 3 + 2]], TT) && TT <= 1.0 && (TT < Mejor || (TT == Mejor && K < Cual)))
				Mejor = TT, Cual = K;
		}
		double Tiempo = -1.0;
		int32 Tri = -1, Etiqueta = 0;
		FVector Normal;
		const bool bHay = Arbol.Trazar(T.P, D, Tiempo, Tri, Etiqueta, Normal);
		ASSERT_EQ(bHay, Cual >= 0) << T.P.X << " " << T.P.Y << " " << T.P.Z;
		if (!bHay) continue;
		EXPECT_EQ(Tri, Cual) << T.P.X << " " << T.P.Y << " " << T.P.Z;
		EXPECT_EQ(Tiempo, Mejor) << T.P.X << " " << T.P.Y << " " << T.P.Z;
		EXPECT_EQ(Etiqueta, E[Cual]);
	}
}

namespace
{
	// The box tree by its plain definition: each node's box is its items' boxes joined, in the order the
	// node holds them before its split; the split at the median centre along the centres' longest side.
	struct FArbolDeReferencia
	{
		const TArray<FBox>& Cajas;
		int32 Hoja;
		TArray<int32> Orden;
		TArray<FBvhDeCajas::FNodo> Nodos;
		int32 Nodo(int32 Inicio, int32 Fin, int32 Profundidad)
		{
			const int32 Id = Nodos.AddDefaulted();
			FBox Caja, Centros;
			for (int32 I = Inicio; I < Fin; ++I) Caja += Cajas[Orden[I]], Centros += Cajas[Orden[I]].GetCenter();
			Nodos[Id].Caja = Caja;
			Nodos[Id].Primero = Inicio;
			Nodos[Id].Cuenta = Fin - Inicio;
			if (Fin - Inicio <= Hoja || Profundidad > 40) return Id;
			const FVector Tam = Centros.GetSize();
			const int32 Eje = Tam.X >= Tam.Y && Tam.X >= Tam.Z ? 0 : (Tam.Y >= Tam.Z ? 1 : 2);
			const int32 Medio = (Inicio + Fin) / 2;
			std::nth_element(Orden.begin() + Inicio, Orden.begin() + Medio, Orden.begin() + Fin, [this, Eje](int32 A, int32 B) {
				const double Ca = Cajas[A].GetCenter()[Eje], Cb = Cajas[B].GetCenter()[Eje];
				return Ca < Cb || (Ca == Cb && A < B);
			});
			const int32 Izq = Nodo(Inicio, Medio, Profundidad + 1), Der = Nodo(Medio, Fin, Profundidad + 1);
			Nodos[Id].Izquierdo = Izq;
			Nodos[Id].Derecho = Der;
			return Id;
		}
	};

	bool MismosBits(double A, double B) { return std::memcmp(&A, &B, sizeof(double)) == 0; }
}

TEST(CollisionTest, BoxTreeIsTheSameTreeAsItsPlainDefinitionBitForBit)
{
	// Boxes of a few shapes: spread out, many sharing corners and centres (ties), some of them with
	// signed zeros, a NaN corner or invalid; leaves of 1 and 4.
	uint64 Estado = 12345;
	auto Azar = [&Estado](int32 N) { Estado = Estado * 6364136223846793005ull + 1442695040888963407ull; return int32((Estado >> 33) % uint64(N)); };
	const struct { const char* Nombre; int32 Cuantas, Rejilla; bool bCeros, bNaN, bInvalidas; } Casos[] = {
		{"una", 1, 1000, false, false, false},   {"dos", 2, 1000, false, false, false},       {"sueltas", 1000, 100000, false, false, false},
		{"empates", 700, 4, false, false, true}, {"ceros con signo", 500, 3, true, false, false}, {"un NaN", 300, 50, false, true, false}};
	for (const auto& C : Casos)
		for (const int32 Hoja : {1, 4})
		{
			TArray<FBox> Cajas;
			for (int32 K = 0; K < C.Cuantas; ++K)
			{
				FVector A(Azar(C.Rejilla) - C.Rejilla / 2, Azar(C.Rejilla), Azar(C.Rejilla)), B = A + FVector(Azar(3), Azar(3), Azar(3));
				if (C.bCeros && Azar(2)) A.X = Azar(2) ? -0.0 : 0.0, B.Y = Azar(2) ? -0.0 : 0.0;
				if (C.bNaN && K == C.Cuantas / 3) B.Z = std::nan("");
				Cajas.Add(C.bInvalidas && Azar(10) == 0 ? FBox() : FBox(A, B));
			}
			FBvhDeCajas Arbol;
			Arbol.Construir(Cajas, Hoja);
			FArbolDeReferencia R{Cajas, Hoja, {}, {}};
			for (int32 K = 0; K < Cajas.Num(); ++K)
				if (Cajas[K].IsValid) R.Orden.Add(K);
			if (!R.Orden.IsEmpty()) R.Nodo(0, R.Orden.Num(), 0);
			SCOPED_TRACE(testing::Message() << C.Nombre << ", hojas de " << Hoja);
			ASSERT_EQ(Arbol.GetOrden(), R.Orden);
			ASSERT_EQ(Arbol.GetNodos().Num(), R.Nodos.Num());
			for (int32 N = 0; N < R.Nodos.Num(); ++N)
			{
				const FBvhDeCajas::FNodo &A = Arbol.GetNodos()[N], &B = R.Nodos[N];
				ASSERT_EQ(A.Primero, B.Primero);
				ASSERT_EQ(A.Cuenta, B.Cuenta);
				ASSERT_EQ(A.Izquierdo, B.Izquierdo);
				ASSERT_EQ(A.Derecho, B.Derecho);
				ASSERT_EQ(A.Caja.IsValid, B.Caja.IsValid);
				for (int32 E = 0; E < 3; ++E)
					ASSERT_TRUE(MismosBits(A.Caja.Min[E], B.Caja.Min[E]) && MismosBits(A.Caja.Max[E], B.Caja.Max[E])) << "nodo " << N << ", eje " << E;
			}
		}
}
