// The player controller's input flags, the GUID of fixed-step runs and the local
// time's fraction of a second.
#include "Framework/GameFramework.h"
#include "Framework/World.h"
#include "Misc/Guid.h"
#include "Objects/Registry.h"
#include "Platform/Time.h"

#include <gtest/gtest.h>

TEST(EntradaYReloj, IgnoredMoveInputIsStackedAndDropsTheInput)
{
	UWorld* W = NewObject<UWorld>();
	W->IniciarJuego(nullptr);
	APlayerController* PC = W->GetFirstPlayerController();
	ASSERT_NE(PC, nullptr);
	APawn* P = W->SpawnActor<APawn>();
	PC->Possess(P);
	// Two ignores and one release leave a count of one, so the flag still reads true; a plain
	// on/off flag would already have been cleared.
	PC->SetIgnoreMoveInput(true);
	PC->SetIgnoreMoveInput(true);
	PC->SetIgnoreMoveInput(false);
	EXPECT_TRUE(PC->IsMoveInputIgnored()); // one ignore still holds
	P->AddMovementInput(FVector(1, 0, 0));
	EXPECT_TRUE(P->GetPendingMovementInputVector().IsNearlyZero());
	P->AddMovementInput(FVector(1, 0, 0), 1.f, true); // forced input passes
	EXPECT_NEAR(P->GetPendingMovementInputVector().X, 1.0, 1e-9);
	PC->SetIgnoreMoveInput(false);
	PC->SetIgnoreMoveInput(false); // never below zero
	EXPECT_FALSE(PC->IsMoveInputIgnored());
	PC->SetIgnoreLookInput(true);
	EXPECT_TRUE(PC->IsLookInputIgnored());
	PC->ResetIgnoreLookInput();
	EXPECT_FALSE(PC->IsLookInputIgnored());
	W->TerminarJuego();
	delete W;
}

TEST(EntradaYReloj, GuidsDifferAndTheClockCountsFractions)
{
	const FGuid A = FGuid::NewGuid(), B = FGuid::NewGuid();
	EXPECT_TRUE(A.IsValid());
	EXPECT_FALSE(A == B);
	// A step of zero keeps the virtual clock still between reads, so only AvanzarVirtual moves it
	// and the difference below is exact.
	FRelojDePlataforma::UsarVirtual(10.0, 0.0);
	const int64 T0 = FDateTime::Now().GetTicks();
	FRelojDePlataforma::AvanzarVirtual(0.25);
	// A quarter of a second at 10,000,000 ticks a second; a clock cut to whole seconds would give
	// 0.
	EXPECT_EQ(FDateTime::Now().GetTicks() - T0, 2500000);
	// Made while the clock stands still, so they can't differ through the time alone.
	const FGuid C = FGuid::NewGuid(), D = FGuid::NewGuid();
	EXPECT_FALSE(C == D);
	// The clock is set through static calls, so leaving it virtual would reach the tests run after
	// this one.
	FRelojDePlataforma::UsarReal();
}
