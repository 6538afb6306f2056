/*
 * Turns movement input and controller rotation into the motion of pawns and characters. Input adds
 * up in EntradaPendiente until the movement component consumes it in its tick. The character's
 * Tick applies the controller's rotation first and then runs that component, and the crouch calls
 * store the wish in bWantsToCrouch so that the component can try again on later ticks.
 */
#include "Framework/CharacterMovementComponent.h"
#include "Framework/GameFramework.h"
#include "Physics/ShapeComponents.h"

void APawn::AddMovementInput(const FVector& Direccion, float Escala, bool bForzar)
{
	// A player controller that ignores move input drops it, unless it is forced.
	if (const APlayerController* PC = Cast<APlayerController>(static_cast<UObject*>(GetController())); PC && PC->IsMoveInputIgnored() && !bForzar) return;
	if (Escala != 0.f) EntradaPendiente += Direccion * double(Escala);
}

FVector APawn::ConsumeMovementInputVector()
{
	// Reading empties the sum, so the same input is not applied in two ticks.
	const FVector E = EntradaPendiente;
	EntradaPendiente = FVector();
	return E;
}

ACharacter::ACharacter()
{
	PrimaryActorTick.bCanEverTick = true;
	Capsula = CreateDefaultSubobject<UCapsuleComponent>("CollisionCylinder");
	Capsula->InitCapsuleSize(34.f, 88.f);
	Capsula->SetCollisionProfileName("Pawn");
	RootComponent = Capsula;
	Movimiento = CreateDefaultSubobject<UCharacterMovementComponent>("CharMoveComp");
}

void ACharacter::Tick(float DeltaSeconds)
{
	if (AController* C = GetController())
	{
		const FRotator Control = C->GetControlRotation();
		// Axes whose flag is off keep the actor's current angle.
		FRotator R = GetActorRotation();
		if (bUseControllerRotationYaw) R.Yaw = Control.Yaw;
		if (bUseControllerRotationPitch) R.Pitch = Control.Pitch;
		if (bUseControllerRotationRoll) R.Roll = Control.Roll;
		if (bUseControllerRotationYaw || bUseControllerRotationPitch || bUseControllerRotationRoll) SetActorRotation(R);
	}
	if (Movimiento) Movimiento->TickComponent(DeltaSeconds);
}

FVector ACharacter::GetVelocity() const { return Movimiento ? Movimiento->Velocity : Velocidad; }

// Crouching rules a jump out, so a crouched character has to stand up first.
bool ACharacter::CanJump() const { return Movimiento && Movimiento->IsMovingOnGround() && !bIsCrouched && Movimiento->NavAgentProps.bCanJump; }

void ACharacter::Crouch(bool)
{
	if (!Movimiento || !Movimiento->CanEverCrouch()) return;
	Movimiento->bWantsToCrouch = true;
	Movimiento->Crouch();
}

void ACharacter::UnCrouch(bool)
{
	if (!Movimiento) return;
	Movimiento->bWantsToCrouch = false;
	Movimiento->UnCrouch();
}
