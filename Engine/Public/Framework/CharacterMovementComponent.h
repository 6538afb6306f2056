#pragma once
// The movement of a walking character: a kinematic capsule that walks on what it finds
// under it, steps up, slides along walls, falls, jumps, flies and crouches.
#include "Framework/Components.h"
#include "Physics/Collision.h"

class ACharacter;
class UCapsuleComponent;

enum EMovementMode : uint8
{
	MOVE_None = 0,
	MOVE_Walking = 1,
	MOVE_Falling = 3,
	MOVE_Flying = 5,
};

struct FNavAgentProperties
{
	bool bCanCrouch = false;
	bool bCanJump = true;
	bool bCanWalk = true;
	bool bCanFly = false;
};

struct FFindFloorResult
{
	bool bBlockingHit = false;
	bool bWalkableFloor = false;
	double FloorDist = 0.0; // from the capsule's bottom to the floor
	FHitResult HitResult;
	bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
};

class UCharacterMovementComponent : public UActorComponent
{
	MULVO_CLASS(UCharacterMovementComponent, UActorComponent)
public:
	// Settings.
	float MaxWalkSpeed = 600.f;
	float MaxWalkSpeedCrouched = 300.f;
	float MaxFlySpeed = 600.f;
	float MaxAcceleration = 2048.f;
	float BrakingDecelerationWalking = 2048.f;
	float BrakingDecelerationFalling = 0.f;
	float BrakingDecelerationFlying = 0.f;
	float GroundFriction = 8.f;
	float BrakingFrictionFactor = 2.f;
	float JumpZVelocity = 420.f;
	float AirControl = 0.05f;
	float GravityScale = 1.f;
	float MaxStepHeight = 45.f;
	float PerchAdditionalHeight = 40.f;
	float TerminalVelocity = 4000.f;
	bool bUseFlatBaseForFloorChecks = false;
	bool bCanWalkOffLedgesWhenCrouching = false;
	FNavAgentProperties NavAgentProps;
	void SetWalkableFloorAngle(float Grados);
	float GetWalkableFloorAngle() const { return AnguloDeSueloAndable; }
	float GetWalkableFloorZ() const { return ZDeSueloAndable; }
	void SetCrouchedHalfHeight(float Mitad) { MitadAgachado = Mitad; }
	float GetCrouchedHalfHeight() const { return MitadAgachado; }
	static constexpr float Gravedad = 980.f; // cm/s², downwards

	// State.
	FVector Velocity;
	EMovementMode MovementMode = MOVE_Walking;
	bool bWantsToCrouch = false;
	FFindFloorResult CurrentFloor;

	void SetMovementMode(EMovementMode Modo, uint8 ModoPropio = 0);
	bool IsMovingOnGround() const { return MovementMode == MOVE_Walking; }
	bool IsFalling() const { return MovementMode == MOVE_Falling; }
	bool IsFlying() const { return MovementMode == MOVE_Flying; }
	bool IsCrouching() const;
	void StopMovementImmediately() { Velocity = FVector(); }
	float GetMaxSpeed() const;
	bool CanEverCrouch() const { return NavAgentProps.bCanCrouch; }

	// Crouching keeps the feet where they are on the ground; standing needs room for the whole capsule.
	bool Crouch();
	bool UnCrouch();
	// The standing capsule fits where standing up would put it.
	bool CanStandUp() const;
	bool DoJump();

	// One frame: input taken from the pawn, jump and crouch requests, then the move in steps of at most 1/30 s.
	void TickComponent(float DeltaTime);
	ACharacter* GetCharacterOwner() const;

	// Casts the capsule down and says what floor is under it (within the step height when walking).
	void FindFloor(const FVector& Posicion, FFindFloorResult& Suelo, double Alcance) const;
	// Pushes the capsule out of whatever it overlaps, the shortest way; true when it moved.
	bool ResolvePenetration();
	// After a move: components with overlap events on that answer the pawn's channel with
	// Overlap and that the capsule has just entered tell their owners, once per entry.
	void ActualizarSolapes();

private:
	void PerformMovement(float Dt, const FVector& Entrada);
	void PhysWalking(float Dt, const FVector& Aceleracion);
	void PhysFalling(float Dt, const FVector& Aceleracion);
	void PhysFlying(float Dt, const FVector& Aceleracion);
	void CalcVelocity(float Dt, float Friccion, float Frenado, float MaxVelocidad, const FVector& Aceleracion);
	// Moves by D, stopping at the first contact (a hair short of it); the hit when there was one.
	bool SafeMove(const FVector& D, FHitResult& Golpe);
	bool StepUp(const FVector& D, const FHitResult& Golpe);
	bool IsWalkable(const FHitResult& Golpe) const;
	bool SnapToFloor();
	bool Barrer(const FVector& Desde, const FVector& D, FHitResult& Golpe) const;
	UCapsuleComponent* Capsula() const;
	FCollisionQueryParams Consulta() const;

	float AnguloDeSueloAndable = 44.765f;
	float ZDeSueloAndable = 0.71f;
	float MitadAgachado = 40.f;
	float MitadDePie = -1.f; // the capsule's half height before crouching
	TArray<const UPrimitiveComponent*> Solapados; // compared only, never followed
};
