// The walker's jumps, vaults and climbs, ladders, crouching, sitting and landings.
#include "Explorador/MulvoExplorador.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Physics/Collision.h"
#include "Physics/ShapeComponents.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
	FVector AdelanteDe(double Yaw) { return FRotator(0, Yaw, 0).RotateVector(FVector(1, 0, 0)); }
}

// Picks one outcome per press, in this order: get up from a seat, nothing while recovering or
// climbing, climb the obstacle ahead, stand up from a crouch, jump.
void AMulvoExplorador::Saltar()
{
	// A jump is his own: its fall counts.
	LlegadaSinCaida = false;
	if (EstaSentado)
	{
		Levantarse();
		return;
	}
	// Landed sets this wait after a hard fall; until it runs out he can't jump either.
	if (EsperaParaCorrer > 0.f || Trepando) return;
	UCharacterMovementComponent* M = GetCharacterMovement();
	mulvo::escena::MedidaDeObstaculo Medida;
	FVector Borde, Delante;
	if (M && M->IsMovingOnGround() && ProbarObstaculo(Medida, Borde, Delante))
		if (const uint8 Tipo = mulvo::escena::tipo_de_trepa(Medida))
		{
			TipoDeTrepa = Tipo;
			AlturaDeTrepa() = Medida.Alto;
			FondoDeTrepa() = Medida.Fondo;
			HuecoDePieEncima = Medida.HuecoDePie;
			HuecoAgachadoEncima = Medida.HuecoAgachado;
			Trepando = true;
			ProgresoDeTrepa = 0.0;
			DuracionDeTrepa = mulvo::escena::duracion_de_trepa(Medida.Alto);
			InicioDeTrepa = GetActorLocation();
			DireccionDeTrepa = Delante;
			// Without standing room beyond the edge he has to finish crouched, or he would end
			// inside what is above.
			AgacharseAlFinal() = !Medida.HuecoDePie;
			// Flying holds the walker still while the step carries him along the curve.
			M->SetMovementMode(MOVE_Flying);
			M->StopMovementImmediately();
			return;
		}
	// Tested after the obstacle, so a crouched walker can still climb; otherwise the press is
	// spent on standing up.
	if (bIsCrouched)
	{
		QuiereAgacharse = false;
		UnCrouch();
		return;
	}
	Jump();
}

// Measures what lies ahead in four steps: the wall, its top, its depth and the room beyond. Each
// needs the one before, and on false the outputs may be half filled, so callers must not use them.
bool AMulvoExplorador::ProbarObstaculo(mulvo::escena::MedidaDeObstaculo& Medida, FVector& Borde, FVector& Delante) const
{
	Medida = mulvo::escena::MedidaDeObstaculo();
	const UWorld* W = GetWorld();
	if (!W || !Capsula) return false;
	const FVector S = Capsula->GetComponentTransform().Scale3D;
	const double C = Capsula->GetUnscaledCapsuleHalfHeight() * std::abs(S.Z);
	// The smaller horizontal scale gives the radius.
	const double R = Capsula->GetUnscaledCapsuleRadius() * std::min(std::abs(S.X), std::abs(S.Y));
	const FVector L = GetActorLocation();
	const double Pies = L.Z - C;
	Delante = AdelanteDe(GetActorRotation().Yaw);
	const FCollisionQueryParams Q(FName("MulvoObstaculo"), false, this);

	FHitResult Pared;
	bool bPared = false;
	// Heights above the feet, lowest first; the first ray to hit ends the search.
	for (const double Altura : {60.0, 90.0, 120.0})
	{
		const FVector Desde(L.X, L.Y, Pies + Altura);
		// The assignment inside the condition is intended: bPared keeps the last ray's result for
		// the check after the loop.
		if ((bPared = W->LineTraceSingleByChannel(Pared, Desde, Desde + Delante * (R + 70.0), ECollisionChannel::Visibility, Q))) break;
	}
	if (!bPared) return false;

	FHitResult Tope;
	// Goes 8 past the face, so the downward ray meets the top instead of sliding along the wall.
	const FVector Encima = Pared.ImpactPoint + Delante * 8.0;
	if (!W->LineTraceSingleByChannel(Tope, FVector(Encima.X, Encima.Y, Pies + 200.0), FVector(Encima.X, Encima.Y, Pies), ECollisionChannel::Visibility, Q))
		return false;
	Medida.Alto = Tope.ImpactPoint.Z - Pies;
	Borde = Tope.ImpactPoint;

	FHitResult Fondo;
	const FVector Mas = Borde + Delante * 60.0;
	// Solid surface 60 beyond the edge means a deep obstacle, marked 200. Otherwise it is thin:
	// the edge point lies 8 past the face, giving about 28, which tipo_de_trepa treats as
	// something to vault.
	if (W->LineTraceSingleByChannel(Fondo, Mas + FVector(0, 0, 20), Mas - FVector(0, 0, 20), ECollisionChannel::Visibility, Q)) Medida.Fondo = 200.0;
	else Medida.Fondo = std::max(FVector::Dist2D(Pared.ImpactPoint, Borde) + 20.0, 5.0);

	const FVector Sitio = Borde + Delante * (R + 10.0);
	const UCharacterMovementComponent* M = GetCharacterMovement();
	const double C2 = M ? M->GetCrouchedHalfHeight() : C;
	// Raised 2 above the surface, so that the floor itself doesn't count as blocking.
	Medida.HuecoDePie = !W->OverlapBlockingTestByChannel(Sitio + FVector(0, 0, C + 2.0), FQuat::Identity(), ECollisionChannel::Pawn, FCollisionShape::MakeCapsule(R, C), Q);
	Medida.HuecoAgachado = !W->OverlapBlockingTestByChannel(Sitio + FVector(0, 0, C2 + 2.0), FQuat::Identity(), ECollisionChannel::Pawn, FCollisionShape::MakeCapsule(R, C2), Q);
	return true;
}

// Places the walker from the starting point each time instead of adding to his position, so errors
// don't build up and the frame rate doesn't alter the path.
void AMulvoExplorador::PasoDeTrepa(float Dt)
{
	// For a climb of 0.8 seconds, a frame of 0.02 adds 0.025. The floor of 0.1 avoids dividing by
	// zero.
	ProgresoDeTrepa += double(Dt) / std::max(DuracionDeTrepa, 0.1);
	const mulvo::escena::PuntoDeTrepa P = mulvo::escena::punto_de_trepa(ProgresoDeTrepa, TipoDeTrepa, AltoDelObstaculo, FondoDelObstaculo);
	SetActorLocation(InicioDeTrepa + DireccionDeTrepa * P.Avance + FVector(0, 0, P.Subida));
	if (ProgresoDeTrepa < 1.0) return;
	Trepando = false;
	if (UCharacterMovementComponent* M = GetCharacterMovement()) M->SetMovementMode(MOVE_Walking);
	if (AgacharseAlAcabar)
	{
		QuiereAgacharse = true;
		Crouch();
	}
}

// Reuses the climb for ladders: it sets the same state as Saltar, with a fixed 3.5 seconds, and
// PasoDeTrepa carries it on.
void AMulvoExplorador::SubirPorEscalera(const FVector& Pie, const FVector& Direccion, float Altura)
{
	if (Trepando) return;
	// Pie is at foot level, while the actor's position is the capsule's centre. This must come
	// before InicioDeTrepa is read.
	SetActorLocation(Pie + FVector(0, 0, Capsula->GetScaledCapsuleHalfHeight()));
	if (AController* C = GetController()) C->SetControlRotation(FRotator(0, FMath::RadiansToDegrees(std::atan2(Direccion.Y, Direccion.X)), 0));
	DuracionDeTrepa = 3.5;
	Trepando = true;
	TipoDeTrepa = mulvo::escena::TrepaEncima;
	ProgresoDeTrepa = 0.0;
	AltoDelObstaculo = Altura;
	// Counts as deep, so punto_de_trepa ends 200 * 0.5 + 40 = 140 forward.
	FondoDelObstaculo = 200.0;
	InicioDeTrepa = GetActorLocation();
	DireccionDeTrepa = Direccion; // as given: the caller passes a unit vector
	AgacharseAlAcabar = false;
	if (UCharacterMovementComponent* M = GetCharacterMovement())
	{
		M->SetMovementMode(MOVE_Flying);
		M->StopMovementImmediately();
	}
}

void AMulvoExplorador::PonerAgachado(bool bAgachado)
{
	QuiereAgacharse = bAgachado;
	if (bAgachado) Crouch();
	else UnCrouch();
}

void AMulvoExplorador::Sentarse(const FVector& Asiento, float Rumbo)
{
	if (EstaSentado || Trepando) return;
	EstaSentado = true;
	QuiereCorrer = false;
	// The capsule has to overlap the seat. Levantarse restores both this and the movement mode, so
	// getting up must go through it.
	Capsula->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	if (UCharacterMovementComponent* M = GetCharacterMovement())
	{
		M->StopMovementImmediately();
		M->SetMovementMode(MOVE_None);
	}
	// The seated eyes are 115 above Asiento, so 27 above the centre for a half-height of 88.
	const double Mitad = Capsula->GetScaledCapsuleHalfHeight();
	SetActorLocation(Asiento + FVector(0, 0, Mitad));
	if (AController* C = GetController()) C->SetControlRotation(FRotator(0, Rumbo, 0));
	// The camera starts where the standing eyes were and glides down to the seated ones.
	DesfaseDeOjos += float(BaseEyeHeight - (115.0 - Mitad));
}

void AMulvoExplorador::Levantarse()
{
	if (!EstaSentado) return;
	EstaSentado = false;
	// Moves 60 forward and 10 up before collision returns, so the capsule doesn't come back to
	// life inside the seat.
	SetActorLocation(GetActorLocation() + AdelanteDe(GetControlRotation().Yaw) * 60.0 + FVector(0, 0, 10));
	Capsula->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	if (UCharacterMovementComponent* M = GetCharacterMovement()) M->SetMovementMode(MOVE_Walking);
	// The opposite of the offset in Sentarse: the camera starts low and glides up.
	DesfaseDeOjos -= float(BaseEyeHeight - (115.0 - Capsula->GetScaledCapsuleHalfHeight()));
}

void AMulvoExplorador::OnStartCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust)
{
	Super::OnStartCrouch(HalfHeightAdjust, ScaledHalfHeightAdjust);
	// The camera stays where it was and glides down.
	DesfaseDeOjos += BaseEyeHeight - CrouchedEyeHeight + HalfHeightAdjust;
}

void AMulvoExplorador::OnEndCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust)
{
	Super::OnEndCrouch(HalfHeightAdjust, ScaledHalfHeightAdjust);
	// Mirrors OnStartCrouch, so the view rises smoothly instead of jumping.
	DesfaseDeOjos -= BaseEyeHeight - CrouchedEyeHeight + HalfHeightAdjust;
}

void AMulvoExplorador::OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	Super::OnMovementModeChanged(PrevMovementMode, PreviousCustomMode);
	const UCharacterMovementComponent* M = GetCharacterMovement();
	if (!M || !M->IsFalling()) return;
	// A fall out of a climb (flying) is the climb's own and never hurts.
	InicioDeCaida() = GetActorLocation().Z;
	// TeleportSucceeded sets LlegadaSinCaida and Saltar clears it, so dropping to the ground after
	// a teleport doesn't hurt.
	CaidaCuenta = PrevMovementMode != MOVE_Flying && !Trepando && !LlegadaSinCaida;
}

void AMulvoExplorador::TeleportSucceeded(bool bIsATest)
{
	Super::TeleportSucceeded(bIsATest);
	// Also cancels a fall already under way, whose starting height means nothing at the new place.
	CaidaCuenta = false;
	LlegadaSinCaida = true;
	const UCharacterMovementComponent* M = GetCharacterMovement();
	// Seated, driving or aboard, the walker is placed by what carries him.
	if (!M || (!M->IsMovingOnGround() && !M->IsFalling()) || EstaSentado || Trepando) return;
	UWorld* W = GetWorld();
	AMulvoPrimeraEscenaGameMode* GM = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!GM) return;
	const FVector L = GetActorLocation();
	// Corrects the height alone; if the game mode finds none, he stays where the teleport put him.
	if (const std::optional<double> Z = GM->AlturaDeLlegada(L, Capsula->GetScaledCapsuleHalfHeight(), this)) SetActorLocation(FVector(L.X, L.Y, *Z));
}

void AMulvoExplorador::Landed(const FHitResult& Hit)
{
	Super::Landed(Hit);
	if (!CaidaCuenta) return;
	// Spent before the blow is worked out, so one fall is judged once.
	CaidaCuenta = false;
	// Falling from 900 to 400 gives 500, which costs 17 standing; landing higher than the start
	// gives a negative height and no blow.
	const double Altura = InicioDeCaida() - GetActorLocation().Z;
	// Wanting to crouch is enough to soften the landing, even if he isn't crouched yet.
	const std::optional<mulvo::escena::GolpeDeCaida> G = mulvo::escena::golpe_de_caida(Altura, bIsCrouched || QuiereAgacharse);
	if (!G) return;
	EsperaParaCorrer = float(G->Recuperacion);
	DesfaseDeOjos -= float(mulvo::escena::bajada_de_vista(G->Gravedad));
	if (auto* PC = Cast<AMulvoPlayerController>(GetController())) PC->AlCaer(*G, Altura);
}
