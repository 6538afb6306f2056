/*
 * Runs a character through a small world at 60 ticks a second and checks where it ends up, its
 * movement mode and the callbacks it received. Escena builds the world, a floor with its top at z
 * = 0 and the character, and its Segundos feeds input and ticks. AAndarin and ATocable record what
 * they are told, so the tests can count events as well as measure positions. The last test needs
 * no world and checks what a box component stores.
 */
#include "Framework/CharacterMovementComponent.h"
#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Physics/ShapeComponents.h"
#include "Render/ProceduralMeshComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
	// A character that counts what the movement tells it.
	class AAndarin : public ACharacter
	{
		MULVO_CLASS(AAndarin, ACharacter)
	public:
		void Landed(const FHitResult&) override { ++Aterrizajes; }
		// Keeps (previous, new) pairs. The new mode is read from the component, so this relies on
		// the mode being set before the call.
		void OnMovementModeChanged(EMovementMode Anterior, uint8) override { Cambios.Add({Anterior, GetCharacterMovement()->MovementMode}); }
		// A is how far the half height shrank: 88 - 55 = 33 in the crouching test.
		void OnStartCrouch(float A, float) override { AjusteAlAgacharse = A; }
		int32 Aterrizajes = 0;
		TArray<std::pair<EMovementMode, EMovementMode>> Cambios;
		float AjusteAlAgacharse = 0.f;
	};
	IMPLEMENT_MULVO_CLASS(AAndarin, "Andarin")

	UBoxComponent* Bloque(UWorld* W, const FVector& Min, const FVector& Max)
	{
		AActor* A = W->SpawnActor<AActor>(FTransform());
		UBoxComponent* B = A->CreateDefaultSubobject<UBoxComponent>("Bloque");
		A->SetRootComponent(B);
		// Turns two opposite corners into a centre and half sizes, so Min must be the lower corner
		// on each axis. The scene's floor, z from -100 to 0, gets its centre at -50 and a half
		// height of 50.
		B->SetWorldLocation((Min + Max) * 0.5);
		B->SetBoxExtent((Max - Min) * 0.5);
		return B;
	}

	struct Escena
	{
		UWorld* W = NewObject<UWorld>();
		AAndarin* C = nullptr;
		// 90.15 is the 88 cm half height plus a 2.15 cm gap, the height at which a walking
		// character rests above the floor; starting there avoids a first drop.
		explicit Escena(const FVector& Donde = FVector(0, 0, 90.15))
		{
			W->IniciarJuego(nullptr);
			Bloque(W, FVector(-3000, -3000, -100), FVector(3000, 3000, 0));
			C = W->SpawnActor<AAndarin>(Donde, FRotator());
		}
		~Escena() { delete W; }
		UCharacterMovementComponent* M() const { return C->GetCharacterMovement(); }
		void Segundos(double S, const FVector& Entrada = FVector())
		{
			// Rounded, not cut, so that 1.0 / 60.0 gives one tick even if the product falls just
			// short of 1.
			for (int32 I = 0; I < int32(std::lround(S * 60)); ++I)
			{
				// Input lasts for one tick and has to be added again before each; a stretch
				// without it lets the character brake.
				if (!Entrada.IsNearlyZero()) C->AddMovementInput(Entrada);
				W->Tick(1.f / 60.f);
			}
		}
	};
}

TEST(MovimientoTest, AFallLandsOnTheFloorAndTellsTheCharacterOnce)
{
	Escena E(FVector(0, 0, 500));
	E.M()->SetMovementMode(MOVE_Falling);
	int32 Fotogramas = 0;
	// The limit ends the loop if he never lands; the fall should take about 55 ticks.
	while (E.M()->IsFalling() && Fotogramas < 200)
	{
		E.W->Tick(1.f / 60.f);
		++Fotogramas;
	}
	// 410 cm at 980 cm/s²: 0.91 s.
	EXPECT_NEAR(Fotogramas / 60.0, std::sqrt(2.0 * (500.0 - 90.15) / 980.0), 2.0 / 60.0);
	EXPECT_EQ(E.C->Aterrizajes, 1);
	EXPECT_TRUE(E.M()->IsMovingOnGround());
	EXPECT_NEAR(E.C->GetActorLocation().Z, 90.15, 0.3);
	EXPECT_EQ(E.M()->Velocity.Z, 0.0);
	E.Segundos(0.5);
	// Half a second of standing must not count as another landing.
	EXPECT_EQ(E.C->Aterrizajes, 1);
	EXPECT_NEAR(E.C->GetActorLocation().Z, 90.15, 0.3);
}

TEST(MovimientoTest, WalkingAcceleratesToItsSpeedStopsAtWallsAndBrakes)
{
	Escena E;
	E.M()->MaxWalkSpeed = 300.f;
	E.M()->MaxAcceleration = 1600.f;
	// Reaching 300 at 1600 cm/s² takes about 0.19 s, so the second ends at full speed, still short
	// of where the wall will stand.
	E.Segundos(1.0, FVector(1, 0, 0));
	EXPECT_NEAR(E.C->GetVelocity().Size(), 300.0, 1e-3);
	// A wall ahead: the walker stops at it, his radius short.
	Bloque(E.W, FVector(600, -500, 0), FVector(650, 500, 300));
	E.Segundos(3.0, FVector(1, 0, 0));
	EXPECT_NEAR(E.C->GetActorLocation().X, 600.0 - 34.0, 0.5);
	EXPECT_NEAR(E.C->GetActorLocation().Z, 90.15, 0.3);
	// Pushed into it at an angle, he slides along it.
	const double Y = E.C->GetActorLocation().Y;
	// Only the part of the push along the wall should remain, so Y grows while X stays near 566.
	E.Segundos(1.0, FVector(1, 1, 0).GetSafeNormal());
	EXPECT_GT(E.C->GetActorLocation().Y, Y + 100.0);
	EXPECT_LT(E.C->GetActorLocation().X, 600.0 - 33.0);
	// No input: braking brings him to rest.
	E.Segundos(1.0);
	// Exactly zero: braking has to end in rest, not in a tiny leftover speed.
	EXPECT_EQ(E.C->GetVelocity().Size(), 0.0);
}

TEST(MovimientoTest, StepsUpToItsStepHeightAndNoHigher)
{
	struct Caso { double Alto; bool bSube; };
	// The heights bracket the step limit, which is left at its default: 44 must be climbed and 60
	// must not.
	for (const Caso K : {Caso{30, true}, Caso{44, true}, Caso{60, false}})
	{
		Escena E;
		Bloque(E.W, FVector(200, -500, 0), FVector(2900, 500, K.Alto));
		E.Segundos(2.0, FVector(1, 0, 0));
		const FVector L = E.C->GetActorLocation();
		// A walker who is stopped stays near 200 - 34 = 166, well short of 250. The block runs on
		// to 2900 so that one who climbs is still on top after two seconds.
		EXPECT_EQ(L.X > 250.0, K.bSube) << K.Alto;
		EXPECT_NEAR(L.Z, 90.15 + (K.bSube ? K.Alto : 0.0), 0.5) << K.Alto;
		EXPECT_TRUE(E.M()->IsMovingOnGround()) << K.Alto;
	}
}

TEST(MovimientoTest, WalksUpAWalkableSlopeAndOffALedgeIntoAFall)
{
	Escena E;
	// A 20 degree ramp rising along x from x = 100.
	AActor* A = E.W->SpawnActor<AActor>(FTransform());
	UProceduralMeshComponent* R = A->CreateDefaultSubobject<UProceduralMeshComponent>("Rampa");
	A->SetRootComponent(R);
	const double T = std::tan(FMath::DegreesToRadians(20.0));
	R->CreateMeshSection_LinearColor(0, {{100, -500, 0}, {1100, -500, 1000 * T}, {100, 500, 0}, {1100, 500, 1000 * T}}, {0, 1, 2, 1, 3, 2}, {}, {}, {}, {}, true);
	E.M()->MaxWalkSpeed = 300.f;
	// Three seconds at 300 cm/s is at most 900 cm, so he is still on the ramp, which ends at x =
	// 1100.
	E.Segundos(3.0, FVector(1, 0, 0));
	const FVector L = E.C->GetActorLocation();
	EXPECT_GT(L.X, 700.0);
	EXPECT_TRUE(E.M()->IsMovingOnGround());
	// The capsule's bottom touches the ramp at its edge, some way in front of the centre.
	EXPECT_GT(L.Z, 90.0 + (L.X - 100.0) * T - 20.0);
	// Beyond the top there is nothing: he falls.
	E.C->Cambios.Reset();
	// Another 600 cm or so takes him past the top, about 364 cm above the floor.
	E.Segundos(2.0, FVector(1, 0, 0));
	ASSERT_FALSE(E.C->Cambios.IsEmpty());
	// Only the first change is checked: that drop takes about 0.86 s, so a landing may already
	// have added another.
	EXPECT_EQ(E.C->Cambios[0].first, MOVE_Walking);
	EXPECT_EQ(E.C->Cambios[0].second, MOVE_Falling);
}

TEST(MovimientoTest, AJumpRisesByItsSpeedAndNotWhileCrouched)
{
	Escena E;
	// Without this the Crouch below would be refused and the second Jump would leave the ground.
	E.M()->NavAgentProps.bCanCrouch = true;
	E.C->Jump();
	double Cima = 0;
	// Two seconds cover the whole jump, which lasts 2 x 420 / 980 = 0.86 s, so he is back on the
	// floor at the end.
	for (int32 I = 0; I < 120; ++I)
	{
		E.W->Tick(1.f / 60.f);
		Cima = std::max(Cima, E.C->GetActorLocation().Z);
	}
	// The peak is v² / 2g: 420² / 1960 = 90 cm.
	EXPECT_NEAR(Cima - 90.15, 420.0 * 420.0 / (2 * 980.0), 2.0);
	EXPECT_TRUE(E.M()->IsMovingOnGround());
	E.C->Crouch();
	E.C->Jump();
	E.Segundos(0.2);
	// A jump would still be in the air after 0.2 s, so being on the ground shows that none began.
	EXPECT_TRUE(E.M()->IsMovingOnGround());
}

TEST(MovimientoTest, CrouchingKeepsTheFeetAndStandingNeedsRoom)
{
	Escena E;
	E.M()->SetCrouchedHalfHeight(55.f);
	E.C->Crouch();
	EXPECT_FALSE(E.C->bIsCrouched); // it cannot crouch at all until allowed
	E.M()->NavAgentProps.bCanCrouch = true;
	E.C->Crouch();
	EXPECT_TRUE(E.C->bIsCrouched);
	EXPECT_FLOAT_EQ(E.C->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 55.f);
	// The centre drops by the 33 cm lost in half height, which leaves the capsule's bottom where
	// it was.
	EXPECT_NEAR(E.C->GetActorLocation().Z, 90.15 - 33.0, 1e-6);
	EXPECT_EQ(E.C->AjusteAlAgacharse, 33.f);
	// A ceiling at 150 cm: no room to stand, he stays down, and stands once it is gone.
	UBoxComponent* Techo = Bloque(E.W, FVector(-200, -200, 150), FVector(200, 200, 200));
	// Standing would put his head at 90.15 + 88 = 178.15, above the ceiling's underside. The
	// request is remembered: he rises later without a second call.
	E.C->UnCrouch();
	E.Segundos(0.2);
	EXPECT_TRUE(E.C->bIsCrouched);
	Techo->GetOwner()->Destroy();
	E.Segundos(0.1);
	EXPECT_FALSE(E.C->bIsCrouched);
	EXPECT_NEAR(E.C->GetActorLocation().Z, 90.15, 0.3);
}

TEST(MovimientoTest, AStepThatStartsInsideGeometryGetsOutTheShortestWay)
{
	Escena E;
	// Teleported 10 cm into a wall on his right: out to the side, not up over it.
	Bloque(E.W, FVector(-500, 24, 0), FVector(500, 300, 300));
	E.Segundos(1.0 / 60.0);
	const FVector L = E.C->GetActorLocation();
	// The wall's face is at y = 24 and the radius is 34, so the nearest free place is y = -10,
	// reached in a single tick.
	EXPECT_NEAR(L.Y, 24.0 - 34.0, 0.1);
	EXPECT_NEAR(L.Z, 90.15, 0.3);
	EXPECT_NEAR(L.X, 0.0, 1e-6);
}

TEST(MovimientoTest, StoppingAndModesAreImmediateAndFlyingHoldsStill)
{
	Escena E;
	E.Segundos(0.5, FVector(1, 0, 0));
	EXPECT_GT(E.C->GetVelocity().Size(), 100.0);
	E.M()->StopMovementImmediately();
	// Read before any tick, so the stop cannot be the work of braking.
	EXPECT_EQ(E.C->GetVelocity().Size(), 0.0);
	E.M()->SetMovementMode(MOVE_Flying);
	EXPECT_TRUE(E.M()->IsFlying());
	E.C->SetActorLocation(FVector(0, 0, 400));
	E.Segundos(0.5);
	// Compared exactly: flying without input must not sink at all.
	EXPECT_EQ(E.C->GetActorLocation(), FVector(0, 0, 400));
	E.M()->SetMovementMode(MOVE_None);
	E.Segundos(0.5, FVector(1, 0, 0));
	EXPECT_EQ(E.C->GetActorLocation(), FVector(0, 0, 400));
	// The character turns with the controller's yaw, not its pitch.
	APlayerController* PC = E.W->SpawnActor<APlayerController>(FTransform());
	PC->Possess(E.C);
	PC->SetControlRotation(FRotator(-30, 70, 0));
	E.Segundos(1.0 / 60.0);
	// The mode is still MOVE_None, so the turn does not depend on the character being able to
	// move.
	EXPECT_NEAR(E.C->GetActorRotation().Yaw, 70.0, 1e-6);
	EXPECT_NEAR(E.C->GetActorRotation().Pitch, 0.0, 1e-6);
}

namespace
{
	// Counts the pawns that start to overlap it.
	class ATocable : public AActor
	{
		MULVO_CLASS(ATocable, AActor)
	public:
		// Repeats are kept, since the test counts entries and not distinct actors.
		void NotifyActorBeginOverlap(AActor* Otro) override { Entradas.Add(Otro); }
		TArray<AActor*> Entradas;
	};
	IMPLEMENT_MULVO_CLASS(ATocable, "Tocable")
}

TEST(MovimientoTest, WalkingIntoAnOverlapVolumeTellsItsOwnerOncePerEntry)
{
	// A notice needs both the event flag and the Overlap response; the second and third cases each
	// take one away.
	struct Caso
	{
		bool bEventos;
		ECollisionResponse Respuesta;
		int32 Esperadas;
	} Casos[] = {{true, ECollisionResponse::Overlap, 3}, {false, ECollisionResponse::Overlap, 0}, {true, ECollisionResponse::Ignore, 0}};
	for (const Caso& K : Casos)
	{
		Escena E;
		ATocable* T = E.W->SpawnActor<ATocable>(FTransform());
		UBoxComponent* B = T->CreateDefaultSubobject<UBoxComponent>("Zona");
		T->SetRootComponent(B);
		B->SetWorldLocation(FVector(300, 0, 90));
		// The zone spans x from 260 to 340, so the capsule has left it only beyond 374; the walk
		// must get that far for the way back to count as a new entry.
		B->SetBoxExtent(FVector(40, 200, 90));
		B->SetCollisionResponseToAllChannels(K.Respuesta);
		B->bGenerateOverlapEvents = K.bEventos;
		// Through it, back through it, then put inside: three entries; standing inside tells nothing more.
		E.Segundos(1.0, FVector(1, 0, 0));
		// Longer than the way out, because he first has to lose his forward speed.
		E.Segundos(1.5, FVector(-1, 0, 0));
		E.C->SetActorLocation(FVector(300, 0, 90.15));
		E.Segundos(0.5);
		E.Segundos(0.5);
		EXPECT_EQ(T->Entradas.Num(), K.Esperadas) << int(K.Respuesta) << K.bEventos;
		for (AActor* A : T->Entradas) EXPECT_EQ(A, E.C);
	}
}

TEST(MovimientoTest, ImpulsesAndPhysicalMaterialOverridesAreKept)
{
	UBoxComponent* B = NewObject<UBoxComponent>();
	B->AddImpulseAtLocation(FVector(1, 2, 3), FVector(4, 5, 6));
	ASSERT_EQ(B->Impulsos.Num(), 1);
	EXPECT_EQ(B->Impulsos[0].Punto, FVector(4, 5, 6));
	EXPECT_TRUE(B->Impulsos[0].bEnPunto);
	UPhysicalMaterial* M = NewObject<UPhysicalMaterial>(B);
	M->Friction = 0.5f;
	M->Restitution = 0.1f;
	B->SetPhysMaterialOverride(M);
	EXPECT_EQ(B->GetPhysMaterialOverride(), M);
	// The override's values are copied into the component's own material data, which is why they
	// are set on M beforehand.
	EXPECT_FLOAT_EQ(B->MaterialFisico.Friccion, 0.5f);
	EXPECT_FLOAT_EQ(B->MaterialFisico.Restitucion, 0.1f);
	B->SetPhysMaterialOverride(nullptr);
	// Clearing the override brings back the default friction, not the last value used.
	EXPECT_FLOAT_EQ(B->MaterialFisico.Friccion, FPhysicalMaterialData{}.Friccion);
}
