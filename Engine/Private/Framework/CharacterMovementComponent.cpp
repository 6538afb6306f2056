/*
 * Moves a character's capsule through the world by sweeps while walking, falling or flying, and
 * handles jumps, crouching and overlap notices. TickComponent consumes the input, settles crouch
 * and jump, cuts the time into short steps for PerformMovement and refreshes the overlaps at the
 * end. The Phys methods get a velocity from CalcVelocity and travel through SafeMove, sliding
 * along what they hit. Walking relies on CurrentFloor, which SnapToFloor refreshes and a change to
 * another mode clears. MitadDePie holds the standing half height between Crouch and UnCrouch.
 */
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Physics/Piezas.h"
#include "Physics/IndiceDeConsultas.h"
#include "Physics/ShapeComponents.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_MULVO_CLASS(UCharacterMovementComponent, "CharacterMovementComponent")

namespace
{
	// The capsule hovers this far over its floor, so that walking never starts in contact with it.
	constexpr double SueloMinimo = 1.9, SueloMaximo = 2.4, SueloDeseado = 2.15;
	// A move stops this far short of what it hits.
	constexpr double Retroceso = 0.1;
	// Longest simulated step in seconds; TickComponent cuts longer frames into pieces of this
	// size.
	constexpr float PasoMaximo = 1.f / 30.f;

	// The capsule's scale along z, which turns half-height changes into world centimetres.
	float EscalaVertical(const UCapsuleComponent& K)
	{
		// A zero half height yields 1 instead of a division by zero.
		return K.GetUnscaledCapsuleHalfHeight() > 0 ? K.GetScaledCapsuleHalfHeight() / K.GetUnscaledCapsuleHalfHeight() : 1.f;
	}
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const { return Cast<ACharacter>(static_cast<UObject*>(GetOwner())); }

UCapsuleComponent* UCharacterMovementComponent::Capsula() const
{
	ACharacter* C = GetCharacterOwner();
	return C ? C->GetCapsuleComponent() : nullptr;
}

FCollisionQueryParams UCharacterMovementComponent::Consulta() const
{
	FCollisionQueryParams P(FName("CharacterMovement"), false, GetOwner());
	return P;
}

void UCharacterMovementComponent::SetWalkableFloorAngle(float Grados)
{
	AnguloDeSueloAndable = std::clamp(Grados, 0.f, 90.f);
	// The cosine is the smallest normal Z that counts as walkable: 45 degrees gives about 0.707,
	// and a steeper limit lowers it.
	ZDeSueloAndable = float(std::cos(FMath::DegreesToRadians(AnguloDeSueloAndable)));
}

bool UCharacterMovementComponent::IsCrouching() const
{
	const ACharacter* C = GetCharacterOwner();
	return C && C->bIsCrouched;
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_Falling:
		return IsCrouching() ? MaxWalkSpeedCrouched : MaxWalkSpeed;
	case MOVE_Flying:
		return MaxFlySpeed;
	default:
		return 0.f;
	}
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode Modo, uint8 ModoPropio)
{
	// Setting the current mode again does nothing, so OnMovementModeChanged hears only real
	// changes.
	if (Modo == MovementMode) return;
	const EMovementMode Anterior = MovementMode;
	MovementMode = Modo;
	if (Modo == MOVE_Walking) Velocity.Z = 0.0;
	// An old floor must not tilt the first step of a later walk. Landing fills CurrentFloor before
	// it switches to walking, so that floor survives the change.
	if (Modo != MOVE_Walking) CurrentFloor = FFindFloorResult();
	if (ACharacter* C = GetCharacterOwner()) C->OnMovementModeChanged(Anterior, ModoPropio);
}

// Sweeps the upright, scaled capsule from Desde along D. False means a free path, but also no
// capsule, no world or collision switched off, so a character without collision passes through
// everything.
bool UCharacterMovementComponent::Barrer(const FVector& Desde, const FVector& D, FHitResult& Golpe) const
{
	UCapsuleComponent* K = Capsula();
	UWorld* W = GetWorld();
	if (!K || !W) return false;
	if (K->GetCollisionEnabled() == ECollisionEnabled::NoCollision) return false;
	return W->SweepSingleByChannel(Golpe, Desde, Desde + D, FQuat::Identity(), K->GetCollisionObjectType(),
	                               FCollisionShape::MakeCapsule(K->GetScaledCapsuleRadius(), K->GetScaledCapsuleHalfHeight()), Consulta());
}

// Moves as far along D as the sweep allows and returns true when something was hit. Golpe.Time is
// rewritten to the fraction really travelled, because callers take D * (1 - Time) as the move
// still left. An owning character is required.
bool UCharacterMovementComponent::SafeMove(const FVector& D, FHitResult& Golpe)
{
	ACharacter* C = GetCharacterOwner();
	const FVector Desde = C->GetActorLocation();
	if (!Barrer(Desde, D, Golpe))
	{
		C->SetActorLocation(Desde + D);
		return false;
	}
	if (Golpe.bStartPenetrating)
	{
		// Inside already: out first, and the move waits for the next step.
		ResolvePenetration();
		Golpe.Time = 0.0;
		return true;
	}
	const double Largo = D.Size();
	// The gap is turned into a fraction of the move: a move of 10 hit at time 0.5 stops at 0.49,
	// and a hit nearer than the gap gives 0, not a step backwards.
	const double T = Largo > 0 ? std::max(Golpe.Time - Retroceso / Largo, 0.0) : 0.0;
	Golpe.Time = T;
	C->SetActorLocation(Desde + D * T);
	return true;
}

// Takes up to four passes, since leaving one piece may press the capsule into another. True means
// that it moved, not that it ended up free of every overlap.
bool UCharacterMovementComponent::ResolvePenetration()
{
	ACharacter* C = GetCharacterOwner();
	UCapsuleComponent* K = Capsula();
	UWorld* W = GetWorld();
	if (!C || !K || !W || K->GetCollisionEnabled() == ECollisionEnabled::NoCollision) return false;
	using namespace mulvo::colision;
	bool bMovido = false;
	for (int32 Pasada = 0; Pasada < 4; ++Pasada)
	{
		const FEje Eje = FEje::DeCapsula(C->GetActorLocation(), FQuat::Identity(), K->GetScaledCapsuleRadius(), K->GetScaledCapsuleHalfHeight());
		TArray<FPieza> Piezas;
		PiezasEnZona(*W, Eje.Limites().ExpandBy(1.0), K->GetCollisionObjectType(), Consulta(), Piezas);
		// The deepest overlap first: its way out usually clears the others.
		FVector Salida;
		double Mayor = 0.0;
		for (const FPieza& P : Piezas)
		{
			const FVector S = SalidaDePieza(Eje, P);
			if (S.SizeSquared() > Mayor) Mayor = S.SizeSquared(), Salida = S;
		}
		if (Mayor <= 0.0) break;
		C->SetActorLocation(C->GetActorLocation() + Salida);
		// What the capsule was moving into stops being pushed into.
		const FVector N = Salida.GetSafeNormal();
		if (Velocity.Dot(N) < 0) Velocity -= N * Velocity.Dot(N);
		bMovido = true;
	}
	return bMovido;
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Golpe) const
{
	if (!Golpe.bBlockingHit) return false;
	// The small tolerance keeps a slope exactly at the limit from failing through rounding.
	if (Golpe.ImpactNormal.Z >= double(ZDeSueloAndable) - 1e-6) return true;
	// On an edge the rounded bottom meets it slantwise; the flat base stands when the ground
	// straight under the centre is walkable and near.
	if (!bUseFlatBaseForFloorChecks || Golpe.ImpactNormal.Z <= 0.0) return false;
	const UCapsuleComponent* K = Capsula();
	UWorld* W = GetWorld();
	if (!K || !W) return false;
	const FVector Centro = Golpe.Location;
	// Measured from the capsule's centre, so the ray passes the base by PerchAdditionalHeight: a
	// half height of 88 and an extra of 40 look 128 down.
	const double Fondo = K->GetScaledCapsuleHalfHeight() + PerchAdditionalHeight;
	FHitResult Bajo;
	if (!W->LineTraceSingleByChannel(Bajo, Centro, Centro - FVector(0, 0, Fondo), K->GetCollisionObjectType(), Consulta())) return false;
	return Bajo.ImpactNormal.Z >= double(ZDeSueloAndable) - 1e-6;
}

// Sweeps the capsule down by Alcance and reports the gap before contact: a hit at time 0.25 with a
// reach of 40 gives a FloorDist of 10. With no hit, Suelo is left in its default state.
void UCharacterMovementComponent::FindFloor(const FVector& Posicion, FFindFloorResult& Suelo, double Alcance) const
{
	Suelo = FFindFloorResult();
	FHitResult G;
	if (!Barrer(Posicion, FVector(0, 0, -Alcance), G)) return;
	Suelo.bBlockingHit = true;
	Suelo.HitResult = G;
	Suelo.FloorDist = G.bStartPenetrating ? 0.0 : G.Time * Alcance;
	// A sweep that starts inside has no travel to judge by, so its normal alone decides.
	Suelo.bWalkableFloor = G.bStartPenetrating ? G.Normal.Z >= double(ZDeSueloAndable) : IsWalkable(G);
}

// Keeps a walking capsule within the hover band over a walkable floor. Without such a floor in
// reach it returns false and does not move, but CurrentFloor has been overwritten all the same.
bool UCharacterMovementComponent::SnapToFloor()
{
	ACharacter* C = GetCharacterOwner();
	// Reaching down by a step height lets a walker follow stairs and ramps downwards without
	// starting to fall.
	FindFloor(C->GetActorLocation(), CurrentFloor, double(MaxStepHeight) + SueloMaximo);
	if (!CurrentFloor.IsWalkableFloor()) return false;
	const double D = CurrentFloor.FloorDist;
	// Gaps already inside the band are left alone, which avoids a tiny correction on every step.
	if (D < SueloMinimo || D > SueloMaximo)
	{
		const FVector Desde = C->GetActorLocation();
		// A gap of 10 gives -7.85 and lowers the capsule; a gap of 0.5 gives 1.65 and lifts it.
		const FVector Mover(0, 0, SueloDeseado - D);
		FHitResult G;
		// Up only as far as there is room above.
		if (Mover.Z > 0 && Barrer(Desde, Mover, G) && !G.bStartPenetrating) C->SetActorLocation(Desde + Mover * std::max(G.Time - Retroceso / Mover.Z, 0.0));
		else C->SetActorLocation(Desde + Mover);
		CurrentFloor.FloorDist = SueloDeseado;
	}
	return true;
}

// Updates Velocity for one step: near-zero acceleration brakes, and anything else steers and
// accelerates up to MaxVelocidad. The braking branch returns before that limit, so without input
// an excess of speed fades by braking instead of being cut.
void UCharacterMovementComponent::CalcVelocity(float Dt, float Friccion, float Frenado, float MaxVelocidad, const FVector& Aceleracion)
{
	const double T = Dt;
	if (Aceleracion.IsNearlyZero())
	{
		// Braking: friction in proportion to the speed plus a fixed deceleration, never backwards.
		const double V = Velocity.Size();
		// Also keeps the division by V below away from zero.
		if (V <= 0.0) return;
		const FVector Inverso = -(Velocity * double(Friccion * BrakingFrictionFactor) + Velocity / V * double(Frenado));
		const FVector Nueva = Velocity + Inverso * T;
		// A new velocity pointing backwards means the brake overshot: a speed of 10 under a
		// deceleration of 600 would lose 20 in 1/30 s, so it becomes zero.
		Velocity = Nueva.Dot(Velocity) <= 0.0 ? FVector() : Nueva;
		return;
	}
	// Friction turns the velocity towards where the input points, then the input accelerates.
	const FVector Dir = Aceleracion.GetSafeNormal();
	const double Rapidez = Velocity.Size();
	// The factor is capped at 1 so that friction cannot turn past the input's direction. Friction
	// 8 over 1/30 s covers about 27% of the difference.
	Velocity = Velocity - (Velocity - Dir * Rapidez) * std::min(T * double(Friccion), 1.0);
	Velocity += Aceleracion * T;
	const double Max = std::max(double(MaxVelocidad), 0.0);
	if (Velocity.SizeSquared() > Max * Max) Velocity = Velocity.GetSafeNormal() * Max;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime)
{
	ACharacter* C = GetCharacterOwner();
	// Written as a negated comparison so that NaN is refused along with zero and negative times.
	if (!C || !Capsula() || !(DeltaTime > 0.f)) return;
	FVector Entrada = C->ConsumeMovementInputVector();
	// Input of (1, 1) would otherwise push 1.41 times as hard; shorter input keeps its length.
	if (Entrada.SizeSquared() > 1.0) Entrada = Entrada.GetSafeNormal();
	// Checked on every tick, so a character held down by a low ceiling stands up once there is
	// room.
	if (IsCrouching() && !bWantsToCrouch) UnCrouch();
	else if (!IsCrouching() && bWantsToCrouch) Crouch();
	if (C->bPressedJump)
	{
		if (C->CanJump()) DoJump();
		C->bPressedJump = false; // one press, one jump
	}
	// A long frame counts as 0.25 s at most, which is up to eight steps; the time beyond that is
	// dropped.
	float Resto = std::min(DeltaTime, 0.25f);
	while (Resto > 1e-6f)
	{
		const float Paso = std::min(Resto, PasoMaximo);
		PerformMovement(Paso, Entrada);
		Resto -= Paso;
	}
	ActualizarSolapes();
}

// Finds the components that overlap the capsule where the tick left it, and tells the owners of
// those that were not in Solapados last time. The end of an overlap sends no notice here; the
// component just drops out of the list, so entering it again counts as new.
void UCharacterMovementComponent::ActualizarSolapes()
{
	using namespace mulvo::colision;
	ACharacter* C = GetCharacterOwner();
	const UCapsuleComponent* K = Capsula();
	UWorld* W = C ? C->GetWorld() : nullptr;
	if (!K || !W) return;
	const FEje Eje = FEje::DeCapsula(C->GetActorLocation(), FQuat::Identity(), K->GetScaledCapsuleRadius(), K->GetScaledCapsuleHalfHeight());
	const FBox Zona = Eje.Limites();
	TArray<const UPrimitiveComponent*> Ahora;
	TArray<AActor*> Nuevos;
	TArray<FPieza> Piezas;
	// Both searches below go through this test, so the index changes which candidates are looked
	// at but not the rules they must pass.
	const auto Mirar = [&](AActor* A, const UPrimitiveComponent* P) {
		if (!A || A == C || A->IsPendingKill() || !A->GetActorEnableCollision()) return;
		if (!P || !P->bGenerateOverlapEvents || P->GetCollisionEnabled() == ECollisionEnabled::NoCollision ||
		    P->GetCollisionResponseToChannel(K->GetCollisionObjectType()) != ECollisionResponse::Overlap)
			return;
		Piezas.Reset();
		P->PiezasDeColision(Zona, Piezas);
		// Negative clearance is an overlap; touching at exactly zero is not.
		if (!std::any_of(Piezas.begin(), Piezas.end(), [&](const FPieza& X) { return Holgura(Eje, X) < 0.0; })) return;
		Ahora.Add(P);
		// An actor is listed once even if several of its components are entered together, but
		// another component entered on a later tick brings a new notice.
		if (!Solapados.Contains(P) && !Nuevos.Contains(A)) Nuevos.Add(A);
	};
	if (FIndiceDeConsultas* Indice = W->bUsarIndiceDeConsultas ? W->GetIndiceDeConsultas() : nullptr)
	{
		// Only what the index puts near the capsule can overlap it; in the world's order, as below.
		TArray<FIndiceDeConsultas::FCandidato> Candidatos;
		Indice->DeZona(Zona, Candidatos);
		for (const FIndiceDeConsultas::FCandidato& X : Candidatos) Mirar(X.Actor, X.Componente);
	}
	else
		for (AActor* A : W->GetActors())
			if (A)
				for (UActorComponent* Componente : A->GetComponents()) Mirar(A, Cast<UPrimitiveComponent>(Componente));
	Solapados = std::move(Ahora);
	// Told after the bookkeeping, so an owner that moves itself away is simply left next time.
	for (AActor* A : Nuevos) A->NotifyActorBeginOverlap(C);
}

void UCharacterMovementComponent::PerformMovement(float Dt, const FVector& Entrada)
{
	switch (MovementMode)
	{
	case MOVE_Walking:
		ResolvePenetration();
		// Direction and strength are separated so that partial input survives: (0.3, 0.4) has
		// length 0.5 and gives half of MaxAcceleration.
		PhysWalking(Dt, FVector(Entrada.X, Entrada.Y, 0).GetSafeNormal() * (Entrada.Size2D() > 1 ? 1.0 : Entrada.Size2D()) * double(MaxAcceleration));
		break;
	case MOVE_Falling:
		ResolvePenetration();
		PhysFalling(Dt, FVector(Entrada.X, Entrada.Y, 0) * double(MaxAcceleration));
		break;
	case MOVE_Flying:
		PhysFlying(Dt, Entrada * double(MaxAcceleration));
		break;
	default:
		break;
	}
}

// Tries to climb an obstacle with three swept moves: up, across by D and down again. A failed
// attempt puts the actor back at Inicio, so the caller can slide along the obstacle from where it
// was.
bool UCharacterMovementComponent::StepUp(const FVector& D, const FHitResult& Golpe)
{
	ACharacter* C = GetCharacterOwner();
	const UCapsuleComponent* K = Capsula();
	const FVector Inicio = C->GetActorLocation();
	const double Fondo = Inicio.Z - K->GetScaledCapsuleHalfHeight();
	// Only what the feet meet: above the step height it is a wall.
	if (Golpe.ImpactPoint.Z - Fondo > double(MaxStepHeight) || Golpe.ImpactPoint.Z <= Fondo + 0.5) return false;
	FHitResult G;
	SafeMove(FVector(0, 0, MaxStepHeight), G);
	// A ceiling may cut the rise short, so the way down is based on the height really gained.
	const double Subido = C->GetActorLocation().Z - Inicio.Z;
	SafeMove(FVector(D.X, D.Y, 0), G);
	// No progress even from the raised position means the obstacle goes on above the step.
	if (G.bBlockingHit && G.Time <= 0.0)
	{
		C->SetActorLocation(Inicio);
		return false;
	}
	FHitResult Abajo;
	// Goes past the starting height by twice the largest hover gap, so the floor is within reach:
	// after rising 30, the sweep covers 34.8.
	SafeMove(FVector(0, 0, -(Subido + SueloMaximo * 2)), Abajo);
	// What it stands on now must itself be within the step height of the floor it left.
	if (!Abajo.bBlockingHit || !IsWalkable(Abajo) || Abajo.ImpactPoint.Z - Fondo > double(MaxStepHeight))
	{
		C->SetActorLocation(Inicio);
		return false;
	}
	return true;
}

// One walking step: get the speed, make up to four moves over ramps, steps and walls, then settle
// on the floor. Losing the floor at the end starts a fall, unless a crouching character is kept
// from leaving ledges.
void UCharacterMovementComponent::PhysWalking(float Dt, const FVector& Aceleracion)
{
	ACharacter* C = GetCharacterOwner();
	Velocity.Z = 0.0;
	CalcVelocity(Dt, GroundFriction, BrakingDecelerationWalking, GetMaxSpeed(), Aceleracion);
	const FVector Antes = C->GetActorLocation();
	FVector D = Velocity * double(Dt);
	// Along the floor's slope, keeping the horizontal speed.
	if (CurrentFloor.IsWalkableFloor() && CurrentFloor.HitResult.ImpactNormal.Z > 0)
	{
		const FVector N = CurrentFloor.HitResult.ImpactNormal;
		// Solves N · D = 0 for Z: on a 45 degree ramp with N = (-0.707, 0, 0.707), a D.X of 5 gets
		// a Z of 5.
		D.Z = -(N.X * D.X + N.Y * D.Y) / N.Z;
	}
	for (int32 I = 0; I < 4 && D.SizeSquared() > 1e-10; ++I)
	{
		FHitResult G;
		if (!SafeMove(D, G)) break;
		if (G.bStartPenetrating) break;
		const FVector Resto = D * (1.0 - G.Time);
		const FVector N = G.ImpactNormal;
		// A ramp when both the face and the contact are walkable; an edge met below is a step.
		if (IsWalkable(G) && G.Normal.Z >= double(ZDeSueloAndable) - 1e-6)
		{
			D = FVector(Resto.X, Resto.Y, -(N.X * Resto.X + N.Y * Resto.Y) / N.Z);
			continue;
		}
		// StepUp has already made the remaining move, so going on would apply it twice.
		if (StepUp(Resto, G)) break;
		// Along the wall, level: walls are not climbed by sliding.
		const FVector H = FVector(G.Normal.X, G.Normal.Y, 0).GetSafeNormal();
		D = Resto - H * Resto.Dot(H);
		D.Z = 0.0;
		if (Velocity.Dot(H) < 0) Velocity -= H * Velocity.Dot(H);
	}
	if (SnapToFloor()) return;
	if (IsCrouching() && !bCanWalkOffLedgesWhenCrouching)
	{
		// The whole step is undone, not just its last part, and the floor is looked up again
		// because the failed snap replaced CurrentFloor.
		C->SetActorLocation(Antes);
		Velocity = FVector();
		SnapToFloor();
		return;
	}
	SetMovementMode(MOVE_Falling);
}

void UCharacterMovementComponent::PhysFalling(float Dt, const FVector& Aceleracion)
{
	ACharacter* C = GetCharacterOwner();
	const FVector Antes = Velocity;
	FVector Horizontal(Velocity.X, Velocity.Y, 0);
	const double Vz = Velocity.Z;
	// The vertical speed is set aside while CalcVelocity runs, so that braking and the walking
	// speed limit act only sideways.
	Velocity = Horizontal;
	CalcVelocity(Dt, 0.f, BrakingDecelerationFalling, GetMaxSpeed(), Aceleracion * double(AirControl));
	// Air control never pushes a fall faster than it already went sideways.
	if (Velocity.Size2D() > std::max(Horizontal.Size2D(), double(GetMaxSpeed()))) Velocity = Velocity.GetSafeNormal() * std::max(Horizontal.Size2D(), double(GetMaxSpeed()));
	// TerminalVelocity is negated to serve as a lower bound on Z, which limits the fall but not
	// the rise.
	Velocity.Z = std::max(Vz - double(Gravedad * GravityScale) * Dt, -double(TerminalVelocity));
	// Uses the mean of the old and new velocity: going from 0 to -98 in 0.1 s falls 4.9.
	FVector D = (Antes + Velocity) * (0.5 * Dt);
	for (int32 I = 0; I < 4 && D.SizeSquared() > 1e-10; ++I)
	{
		FHitResult G;
		if (!SafeMove(D, G)) break;
		if (G.bStartPenetrating) break;
		const FVector N = G.Normal;
		// Height at which the round bottom meets the straight side. A contact above it touches the
		// side of the capsule and does not count as a landing.
		const double BaseDeCapsula = C->GetActorLocation().Z - Capsula()->GetScaledCapsuleHalfHeight() + Capsula()->GetScaledCapsuleRadius();
		if (D.Z < 0 && IsWalkable(G) && G.ImpactPoint.Z <= BaseDeCapsula + 1e-3)
		{
			// Down on the floor: at rest on it before the character hears of the landing.
			SnapToFloor();
			Velocity.Z = 0.0;
			C->Landed(G);
			// Landed may have chosen another mode itself, so walking is set only if the character
			// is still falling.
			if (IsFalling()) SetMovementMode(MOVE_Walking);
			return;
		}
		const FVector Resto = D * (1.0 - G.Time);
		// Takes out the part that points into the surface: (3, 0, -4) against a normal of (0, 0,
		// 1) leaves (3, 0, 0).
		D = Resto - N * Resto.Dot(N);
		if (Velocity.Dot(N) < 0) Velocity -= N * Velocity.Dot(N);
	}
}

// Z follows the same rules as X and Y here: there is no gravity, floor or stepping, and surfaces
// are only slid along. Half the ground friction makes turns wider than on foot.
void UCharacterMovementComponent::PhysFlying(float Dt, const FVector& Aceleracion)
{
	CalcVelocity(Dt, GroundFriction * 0.5f, BrakingDecelerationFlying, MaxFlySpeed, Aceleracion);
	FVector D = Velocity * double(Dt);
	for (int32 I = 0; I < 4 && D.SizeSquared() > 1e-10; ++I)
	{
		FHitResult G;
		if (!SafeMove(D, G) || G.bStartPenetrating) break;
		const FVector N = G.Normal;
		const FVector Resto = D * (1.0 - G.Time);
		D = Resto - N * Resto.Dot(N);
		if (Velocity.Dot(N) < 0) Velocity -= N * Velocity.Dot(N);
	}
}

bool UCharacterMovementComponent::DoJump()
{
	if (!IsMovingOnGround()) return false;
	// Taking the larger value keeps an upward speed that already exceeds the jump's.
	Velocity.Z = std::max(Velocity.Z, double(JumpZVelocity));
	SetMovementMode(MOVE_Falling);
	return true;
}

bool UCharacterMovementComponent::Crouch()
{
	ACharacter* C = GetCharacterOwner();
	UCapsuleComponent* K = Capsula();
	if (!C || !K || !CanEverCrouch() || C->bIsCrouched || MovementMode == MOVE_None) return false;
	// Remembered for CanStandUp and UnCrouch. The bIsCrouched check above keeps a second call from
	// replacing it with the crouched height.
	MitadDePie = K->GetUnscaledCapsuleHalfHeight();
	// A capsule already shorter than MitadAgachado keeps its height, so crouching cannot make it
	// grow.
	const float Nueva = std::min(MitadAgachado, MitadDePie);
	const float Ajuste = MitadDePie - Nueva;
	const float Escala = EscalaVertical(*K);
	K->SetCapsuleSize(K->GetUnscaledCapsuleRadius(), Nueva);
	// On the ground the centre drops by the lost half height and the feet stay put: from 88 to 44
	// at scale 1 it goes down 44. In the air the centre stays and the feet come up.
	if (IsMovingOnGround()) C->SetActorLocation(C->GetActorLocation() - FVector(0, 0, Ajuste * Escala));
	C->bIsCrouched = true;
	C->OnStartCrouch(Ajuste, Ajuste * Escala);
	return true;
}

// Tests the standing capsule against blocking geometry without changing anything. It answers true
// when there is nothing to test, such as a character that is not crouched.
bool UCharacterMovementComponent::CanStandUp() const
{
	const ACharacter* C = GetCharacterOwner();
	const UCapsuleComponent* K = Capsula();
	UWorld* W = GetWorld();
	if (!C || !K || !W || !C->bIsCrouched) return true;
	const float Escala = EscalaVertical(*K);
	const double Ajuste = double(MitadDePie - K->GetUnscaledCapsuleHalfHeight()) * Escala;
	// Must match the shift UnCrouch applies, or the room tested would not be the room taken.
	const FVector Centro = C->GetActorLocation() + FVector(0, 0, IsMovingOnGround() ? Ajuste : 0.0);
	if (K->GetCollisionEnabled() == ECollisionEnabled::NoCollision) return true;
	return !W->OverlapBlockingTestByChannel(Centro, FQuat::Identity(), K->GetCollisionObjectType(),
	                                        FCollisionShape::MakeCapsule(K->GetScaledCapsuleRadius(), double(MitadDePie) * Escala), Consulta());
}

bool UCharacterMovementComponent::UnCrouch()
{
	ACharacter* C = GetCharacterOwner();
	UCapsuleComponent* K = Capsula();
	if (!C || !K || !C->bIsCrouched) return false;
	if (!CanStandUp()) return false;
	const float Escala = EscalaVertical(*K);
	// Read before SetCapsuleSize, because afterwards the difference would be zero and the actor
	// would not be raised.
	const float Ajuste = MitadDePie - K->GetUnscaledCapsuleHalfHeight();
	if (IsMovingOnGround()) C->SetActorLocation(C->GetActorLocation() + FVector(0, 0, Ajuste * Escala));
	K->SetCapsuleSize(K->GetUnscaledCapsuleRadius(), MitadDePie);
	C->bIsCrouched = false;
	C->OnEndCrouch(Ajuste, Ajuste * Escala);
	return true;
}
