/*
 * Sweeps and overlaps a person-sized capsule and a small box against simple geometry and compares
 * the answers with values worked out by hand. Piso fills a fresh world with one floor made of a
 * box, a procedural mesh, a scaled cube mesh or a grid of instances, so the same numbers must hold
 * for each kind. Other tests cover a wall's collision settings and a character's own capsule, and
 * one calls the push-out routine directly, without a world. A test that makes a world deletes it
 * after its last query.
 */
#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Objects/Activos.h"
#include "Physics/Collision.h"
#include "Physics/Piezas.h"
#include "Physics/ShapeComponents.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshActor.h"

#include <gtest/gtest.h>

namespace
{
	// A world holding one floor whose top is at z = 0, made of one kind of collision.
	enum class EPiso { Caja, Malla, Cubo, Instancias };

	// All four floors cover x and y from -1000 to 1000, so the short sideways moves in the tests
	// stay over them.
	void Piso(UWorld* W, EPiso Tipo)
	{
		UStaticMesh* Cubo = CargarActivo<UStaticMesh>("/Engine/BasicShapes/Cube.Cube");
		switch (Tipo)
		{
		case EPiso::Caja:
		{
			AActor* A = W->SpawnActor<AActor>(FTransform());
			UBoxComponent* B = A->CreateDefaultSubobject<UBoxComponent>("Caja");
			A->SetRootComponent(B);
			B->SetWorldLocation(FVector(0, 0, -50));
			// These are half sizes: centred at z = -50 and reaching 50 up and down, the box runs
			// from -100 to 0.
			B->SetBoxExtent(FVector(1000, 1000, 50));
			return;
		}
		case EPiso::Malla:
		{
			AActor* A = W->SpawnActor<AActor>(FTransform());
			UProceduralMeshComponent* M = A->CreateDefaultSubobject<UProceduralMeshComponent>("Malla");
			A->SetRootComponent(M);
			// A flat sheet of two triangles with no thickness. The last argument asks for
			// collision; without it the sweeps would pass through.
			M->CreateMeshSection_LinearColor(0, {{-1000, -1000, 0}, {1000, -1000, 0}, {-1000, 1000, 0}, {1000, 1000, 0}}, {0, 1, 2, 1, 3, 2}, {}, {}, {}, {}, true);
			return;
		}
		case EPiso::Cubo:
		{
			AStaticMeshActor* A = W->SpawnActor<AStaticMeshActor>(FVector(0, 0, -50), FRotator());
			A->GetStaticMeshComponent()->SetStaticMesh(Cubo);
			// The engine's cube is 100 cm wide and centred on its origin, so a scale of 20 makes
			// it 2000 cm across, and its centre at -50 puts the top at 0.
			A->SetActorScale3D(FVector(20, 20, 1));
			return;
		}
		case EPiso::Instancias:
		{
			AActor* A = W->SpawnActor<AActor>(FTransform());
			UInstancedStaticMeshComponent* I = A->CreateDefaultSubobject<UInstancedStaticMeshComponent>("Instancias");
			A->SetRootComponent(I);
			I->SetStaticMesh(Cubo);
			// Centres run from -800 to 800 and each cube is 400 wide, so neighbours touch without
			// a gap at ±200 and ±600. The sideways sweep from x = 0 to 300 crosses the seam at
			// 200.
			for (int32 X = -2; X <= 2; ++X)
				for (int32 Y = -2; Y <= 2; ++Y) I->AddInstance(FTransform(FRotator(), FVector(X * 400.0, Y * 400.0, -50), FVector(4, 4, 1)));
			return;
		}
		}
	}

	// The half height includes the round ends: the straight part reaches 88 - 34 = 54 either way
	// from the centre, and the lowest point is 88 below it.
	const FCollisionShape Persona = FCollisionShape::MakeCapsule(34, 88);
}

TEST(CapsulaTest, SweepsMeetEveryKindOfCollisionAtTheSamePlace)
{
	for (const EPiso Tipo : {EPiso::Caja, EPiso::Malla, EPiso::Cubo, EPiso::Instancias})
	{
		// A new world for each kind keeps one floor from answering for another.
		UWorld* W = NewObject<UWorld>();
		Piso(W, Tipo);
		FHitResult G;
		// Down from 200: the bottom of the capsule meets the floor with its centre at 88.
		ASSERT_TRUE(W->SweepSingleByChannel(G, FVector(10, 20, 200), FVector(10, 20, -200), FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams()))
			<< int(Tipo);
		EXPECT_NEAR(G.Location.Z, 88.0, 0.02) << int(Tipo);
		// Time is the fraction of the whole 400 cm path: 112 / 400 = 0.28.
		EXPECT_NEAR(G.Time, (200.0 - 88.0) / 400.0, 1e-4) << int(Tipo);
		EXPECT_NEAR(G.ImpactNormal.Z, 1.0, 1e-6) << int(Tipo);
		EXPECT_NEAR(G.ImpactPoint.Z, 0.0, 1e-3) << int(Tipo);
		EXPECT_FALSE(G.bStartPenetrating);
		// Started 8 cm into it: reported at once, with the way out.
		ASSERT_TRUE(W->SweepSingleByChannel(G, FVector(0, 0, 80), FVector(0, 0, 70), FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams()));
		EXPECT_TRUE(G.bStartPenetrating);
		// The depth is that of the sweep's start, 88 - 80 = 8, not the 18 it would be at the end
		// point.
		EXPECT_NEAR(G.PenetrationDepth, 8.0, 1e-3);
		EXPECT_NEAR(G.Normal.Z, 1.0, 1e-6);
		// Touching and moving away or along: nothing is met.
		EXPECT_FALSE(W->SweepSingleByChannel(G, FVector(0, 0, 88.001), FVector(0, 0, 300), FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams())) << int(Tipo);
		// Also over the seams between boxes, a hair above their edges.
		EXPECT_FALSE(W->SweepSingleByChannel(G, FVector(0, 0, 88.005), FVector(300, 0, 88.005), FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams())) << int(Tipo);
		// Overlaps: 1 cm in, 1 cm clear.
		EXPECT_TRUE(W->OverlapBlockingTestByChannel(FVector(0, 0, 87), FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams()));
		EXPECT_FALSE(W->OverlapBlockingTestByChannel(FVector(0, 0, 89), FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams()));
		delete W;
	}
}

TEST(CapsulaTest, SweepsObeyResponsesIgnoredActorsAndDisabledCollision)
{
	UWorld* W = NewObject<UWorld>();
	AActor* A = W->SpawnActor<AActor>(FTransform());
	UBoxComponent* B = A->CreateDefaultSubobject<UBoxComponent>("Pared");
	A->SetRootComponent(B);
	B->SetWorldLocation(FVector(200, 0, 0));
	B->SetBoxExtent(FVector(10, 500, 500));
	const FVector Desde(0, 0, 0), Hasta(400, 0, 0);
	FHitResult G;
	ASSERT_TRUE(W->SweepSingleByChannel(G, Desde, Hasta, FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams()));
	// The wall's near face is at 200 - 10 = 190 and the centre stops one radius before it, at 156.
	EXPECT_NEAR(G.Location.X, 190.0 - 34.0, 0.02);
	EXPECT_NEAR(G.ImpactNormal.X, -1.0, 1e-6);
	EXPECT_EQ(G.GetActor(), A);
	EXPECT_EQ(G.GetComponent(), B);
	// The last argument names an actor to leave out, and the wall is all that was spawned here.
	EXPECT_FALSE(W->SweepSingleByChannel(G, Desde, Hasta, FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams(FName("x"), false, A)));
	B->SetCollisionResponseToChannel(ECollisionChannel::Pawn, ECollisionResponse::Overlap);
	EXPECT_FALSE(W->SweepSingleByChannel(G, Desde, Hasta, FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams()));
	// Only the Pawn response was changed, so Visibility still blocks.
	EXPECT_TRUE(W->SweepSingleByChannel(G, Desde, Hasta, FQuat::Identity(), ECollisionChannel::Visibility, Persona, FCollisionQueryParams()));
	B->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	// Asked on Visibility, which has just hit, so the miss comes from switching collision off; on
	// Pawn it would miss anyway.
	EXPECT_FALSE(W->SweepSingleByChannel(G, Desde, Hasta, FQuat::Identity(), ECollisionChannel::Visibility, Persona, FCollisionQueryParams()));
	delete W;
}

TEST(CapsulaTest, ACharactersCapsuleBlocksBodiesButNotSightLines)
{
	UWorld* W = NewObject<UWorld>();
	ACharacter* C = W->SpawnActor<ACharacter>(FVector(0, 0, 0), FRotator());
	UCapsuleComponent* K = C->GetCapsuleComponent();
	EXPECT_EQ(K->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_EQ(K->GetUnscaledCapsuleHalfHeight(), 88.f);
	EXPECT_EQ(C->GetRootComponent(), K);
	FHitResult G;
	EXPECT_FALSE(W->LineTraceSingleByChannel(G, FVector(-100, 0, 0), FVector(100, 0, 0), ECollisionChannel::Visibility, FCollisionQueryParams()));
	ASSERT_TRUE(W->LineTraceSingleByChannel(G, FVector(-100, 0, 0), FVector(100, 0, 0), ECollisionChannel::Pawn, FCollisionQueryParams()));
	EXPECT_NEAR(G.ImpactPoint.X, -34.0, 1e-6);
	// Two people meet at twice the radius.
	ASSERT_TRUE(W->SweepSingleByChannel(G, FVector(-300, 0, 0), FVector(0, 0, 0), FQuat::Identity(), ECollisionChannel::Pawn, Persona, FCollisionQueryParams()));
	EXPECT_NEAR(G.Location.X, -68.0, 0.02);
	// Scaled, as the engine scales it: the radius by the smaller horizontal scale.
	C->SetActorScale3D(FVector(2, 0.5, 3));
	// 34 x min(2, 0.5) = 17. The half height follows the vertical scale: 88 x 3 = 264.
	EXPECT_FLOAT_EQ(K->GetScaledCapsuleRadius(), 17.f);
	EXPECT_FLOAT_EQ(K->GetScaledCapsuleHalfHeight(), 264.f);
	delete W;
}

TEST(CapsulaTest, TheWayOutOfABoxIsItsNearestFace)
{
	using namespace mulvo::colision;
	// A block 15 cm deep and 100 cm high, standing on the ground in front of the capsule.
	const FPieza Bloque = FPieza::Caja(FVector(87.5, 0, 50), FQuat::Identity(), FVector(7.5, 100, 50));
	// SalidaX is the push expected for a capsule standing at X. The block spans x from 80 to 95;
	// widened by the radius, it holds centres from 46 to 129, with the middle at 87.5. From 98 the
	// way out is 129 - 98 = 31, from 70 it is 46 - 70 = -24, and 130 is already clear. The extra
	// 0.05 is a gap left beyond bare contact.
	struct Caso { double X; double SalidaX; };
	// Centre inside the near half: back out; past the middle of its reach: forward out.
	for (const Caso K : {Caso{98.0, 31.05}, Caso{70.0, -24.05}, Caso{130.0, 0.0}})
	{
		const FEje E = FEje::DeCapsula(FVector(K.X, 0, 88), FQuat::Identity(), 34, 88);
		const FVector S = SalidaDePieza(E, Bloque);
		EXPECT_NEAR(S.X, K.SalidaX, 1e-6) << K.X;
		// The feet are at 0 and the block's top at 100, so going up would cost 100 cm; the shorter
		// push along x has no vertical part.
		EXPECT_NEAR(S.Z, 0.0, 1e-9) << K.X;
	}
}

TEST(CapsulaTest, ABoxOverlapsByItsOwnCornersOnEveryKindOfFloor)
{
	const FCollisionShape Caja = FCollisionShape::MakeBox(FVector(20, 10, 5));
	for (const EPiso Tipo : {EPiso::Caja, EPiso::Malla, EPiso::Cubo, EPiso::Instancias})
	{
		UWorld* W = NewObject<UWorld>();
		Piso(W, Tipo);
		// Holds W by reference, so it can be called only before the delete below.
		auto Solapa = [&](double Z, const FQuat& Giro) { return W->OverlapBlockingTestByChannel(FVector(0, 0, Z), Giro, ECollisionChannel::Pawn, Caja, FCollisionQueryParams()); };
		// Flat: 1 cm clear and 1 cm in; the enclosing sphere (22.9 cm) would touch at either height.
		EXPECT_FALSE(Solapa(6.0, FQuat::Identity())) << int(Tipo);
		EXPECT_TRUE(Solapa(4.0, FQuat::Identity())) << int(Tipo);
		// Rolled 30 degrees, a long edge dips 5 + 4.33 cm below the centre.
		const FQuat Rodada(FVector(1, 0, 0), 30.0 * 0.017453292519943295);
		// At 9.0 the rolled edge is 0.33 cm under the floor, while an unrolled box, reaching only
		// 5, would clear it: this fails if the rotation is ignored. At 9.6 the edge is 0.27 clear.
		EXPECT_TRUE(Solapa(9.0, Rodada)) << int(Tipo);
		EXPECT_FALSE(Solapa(9.6, Rodada)) << int(Tipo);
		delete W;
	}
}
