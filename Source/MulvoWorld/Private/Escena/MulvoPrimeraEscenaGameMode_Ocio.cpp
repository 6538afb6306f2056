// The game mode's leisure: the camera over a town's sports ground.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"

#include <cmath>

// Lifts the player's pawn to a point 25 m above the terrain beside the chosen sports ground and
// turns the view to its centre. A missing pawn or a K outside ZonasDeportivas returns false before
// anything has changed. A character is set flying and stopped first, so it stays up there.
bool AMulvoPrimeraEscenaGameMode::IrALaZonaDeportiva(int32 K)
{
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon || K < 0 || K >= ZonasDeportivas.Num()) return false;
	const FVector Centro = ZonasDeportivas[K].Posicion;
	const double Suelo = double(AlturaDelSuelo(Centro));
	const FVector Punto(Centro.X - 5500.0, Centro.Y - 6500.0, double(AlturaDelSuelo(FVector(Centro.X - 5500.0, Centro.Y - 6500.0, Centro.Z))) + 2500.0);
	if (ACharacter* Personaje = Cast<ACharacter>(Peon))
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
		{
			M->SetMovementMode(MOVE_Flying);
			M->StopMovementImmediately();
		}
	Peon->SetActorLocation(Punto);
	// Looking at the centre of the ground, down from above.
	const FVector D = FVector(Centro.X, Centro.Y, Suelo) - Punto;
	constexpr double Grados = 180.0 / 3.14159265358979323846;
	// On level ground the centre is about 85 m away and 25 m below, a pitch near -16 degrees.
	C->SetControlRotation(FRotator(std::atan2(D.Z, std::hypot(D.X, D.Y)) * Grados, std::atan2(D.Y, D.X) * Grados, 0.0));
	return true;
}
