#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/StaticMesh.h"

#include <gtest/gtest.h>

namespace
{
	// A mesh whose only collision is a capsule of radius 20 standing on z = 0, 200 long between caps.
	UStaticMesh* MallaDeTronco()
	{
		UStaticMesh* M = NewObject<UStaticMesh>();
		UBodySetup* B = M->CreateBodySetup();
		FKSphylElem E;
		E.Radius = 20;
		E.Length = 200;
		E.Center = FVector(0, 0, 120);
		B->AggGeom.SphylElems.Add(E);
		return M;
	}

	UHierarchicalInstancedStaticMeshComponent* Bosque(UWorld* W, UStaticMesh* Malla)
	{
		AActor* A = W->SpawnActor<AActor>();
		auto* C = NewObject<UHierarchicalInstancedStaticMeshComponent>(A);
		A->AnotarComponente(C);
		A->SetRootComponent(C);
		C->SetStaticMesh(Malla);
		C->SetCollisionProfileName("BlockAll");
		C->RegisterComponent();
		return C;
	}
}

TEST(InstanceCollisionTest, ATraceNamesTheNearestInstanceItCrosses)
{
	UWorld* W = NewObject<UWorld>();
	auto* C = Bosque(W, MallaDeTronco());
	// A row of trunks along x, the third one scaled up twice.
	for (int32 I = 0; I < 40; ++I)
		C->AddInstance(FTransform(FRotator(), FVector(I * 300.0, 0, 0), FVector(I == 2 ? 2.0 : 1.0)), true);
	FHitResult G;
	// Along the row from behind the first trunk: the first one is met on its surface.
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, FVector(-500, 0, 100), FVector(20000, 0, 100), ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_EQ(G.Item, 0);
	EXPECT_NEAR(G.ImpactPoint.X, -20.0, 1e-6);
	EXPECT_NEAR(G.ImpactNormal.X, -1.0, 1e-9);
	EXPECT_EQ(G.GetComponent(), C);

	struct Caso { FVector Desde, Hasta; int32 Instancia; double X; };
	const Caso Casos[] = {
		{{600, -500, 100}, {600, 500, 100}, 2, 600},      // across the big one: hit at radius 40
		{{900, -500, 100}, {900, 500, 100}, 3, 900},
		{{900, -500, 500}, {900, 500, 500}, -1, 0},       // above the small trunk's top cap
		{{600, -500, 460}, {600, 500, 460}, 2, 600},      // the scaled one reaches higher
		{{900, 0, 600}, {900, 0, -100}, 3, 900},          // straight down onto the top cap
	};
	for (const Caso& K : Casos)
	{
		const bool bHay = W->LineTraceSingleByChannel(G, K.Desde, K.Hasta, ECollisionChannel::Visibility, FCollisionQueryParams());
		EXPECT_EQ(bHay ? G.Item : -1, K.Instancia) << K.Desde.X << " " << K.Desde.Z;
		if (bHay) { EXPECT_NEAR(G.ImpactPoint.X, K.X, 1e-6); }
	}
	EXPECT_TRUE(W->LineTraceSingleByChannel(G, FVector(600, -500, 100), FVector(600, 500, 100), ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Y, -40.0, 1e-6);
	EXPECT_TRUE(W->LineTraceSingleByChannel(G, FVector(900, 0, 600), FVector(900, 0, -100), ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.Z, 240.0, 1e-6);
	EXPECT_NEAR(G.ImpactNormal.Z, 1.0, 1e-9);
}

TEST(InstanceCollisionTest, OnlyShapesCollideAndTheComponentSettingsDecide)
{
	UWorld* W = NewObject<UWorld>();
	UStaticMesh* Roca = NewObject<UStaticMesh>();
	FKBoxElem Caja;
	Caja.X = 100, Caja.Y = 60, Caja.Z = 40;
	Caja.Center = FVector(0, 0, 20);
	Roca->CreateBodySetup()->AggGeom.BoxElems.Add(Caja);
	auto* C = Bosque(W, Roca);
	C->AddInstance(FTransform(FRotator(0, 90, 0), FVector(1000, 0, 0)), true);
	auto* Hierba = Bosque(W, NewObject<UStaticMesh>()); // a mesh without shapes never collides
	Hierba->AddInstance(FTransform(FVector(500, 0, 0)), true);

	FHitResult G;
	const FVector A(0, 0, 10), B(2000, 0, 10);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_EQ(G.GetComponent(), C);
	EXPECT_NEAR(G.ImpactPoint.X, 970.0, 1e-6); // turned a quarter: 60 deep along x
	C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	C->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	// Instances added later are seen by the next trace.
	C->AddInstance(FTransform(FVector(700, 0, 0)), true);
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
	EXPECT_EQ(G.Item, 1);
	EXPECT_NEAR(G.ImpactPoint.X, 650.0, 1e-6);
	C->ClearInstances();
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, A, B, ECollisionChannel::Visibility, FCollisionQueryParams()));
}
