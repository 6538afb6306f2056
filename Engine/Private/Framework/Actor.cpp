/*
 * Keeps an actor's component list in step with the world's query index, forwards transform calls
 * to the root component and gates the play lifecycle. The index is touched only when the actor has
 * a world and, for additions, a nonzero OrdenEnElMundo. EmpezarJuego has to run before TickSiToca
 * or TerminarJuego do anything, and the two flags keep BeginPlay and EndPlay from being repeated.
 */
#include "Framework/Actor.h"
#include "Framework/World.h"
#include "Render/PrimitiveComponent.h"
#include "Physics/IndiceDeConsultas.h"

IMPLEMENT_MULVO_CLASS(AActor, "Actor")
IMPLEMENT_MULVO_CLASS(AInfo, "Info")

AActor::AActor() {}

bool AActor::Destroy()
{
	if (IsPendingKill()) return true;
	MarkAsGarbage();
	return true;
}

void AActor::AnotarComponente(UActorComponent* C)
{
	if (!C || Componentes.Contains(C)) return;
	Componentes.Add(C);
	if (UPrimitiveComponent* P = Cast<UPrimitiveComponent>(C); P && Mundo && OrdenEnElMundo)
		if (FIndiceDeConsultas* I = Mundo->GetIndiceDeConsultas()) I->Anadir(this, OrdenEnElMundo, P);
}

void AActor::QuitarComponente(UActorComponent* C)
{
	if (!Componentes.Contains(C)) return;
	Componentes.Remove(C);
	if (USceneComponent* S = Cast<USceneComponent>(C); S && Mundo)
		if (FIndiceDeConsultas* I = Mundo->GetIndiceDeConsultas()) I->Quitar(S);
}

// Batch form of QuitarComponente: Conjunto decides what leaves the list in a single pass, and
// Lista is walked to take the scene components out of the index, so both must name the same
// components.
void AActor::QuitarComponentes(const TArray<UActorComponent*>& Lista, const std::unordered_set<const UActorComponent*>& Conjunto)
{
	const int32 Antes = Componentes.Num();
	std::erase_if(Componentes, [&](UActorComponent* C) { return Conjunto.count(C) != 0; });
	if (Componentes.Num() == Antes || !Mundo) return;
	if (FIndiceDeConsultas* I = Mundo->GetIndiceDeConsultas())
		for (UActorComponent* C : Lista)
			if (C && C->GetOwner() == this)
				if (USceneComponent* S = Cast<USceneComponent>(C)) I->Quitar(S);
}

FTransform AActor::GetActorTransform() const { return RootComponent ? RootComponent->GetComponentTransform() : FTransform(); }

FBox AActor::GetComponentsBoundingBox(bool bNoColisionantes) const
{
	FBox Caja;
	for (UActorComponent* C : Componentes)
		if (const UPrimitiveComponent* P = Cast<UPrimitiveComponent>(C))
		{
			if (!bNoColisionantes && P->GetCollisionEnabled() == ECollisionEnabled::NoCollision) continue;
			// With the flag set, components without collision count too, and visible bounds
			// replace collision bounds. Invalid boxes are skipped, so an actor with nothing to
			// measure returns a default FBox.
			const FBox L = bNoColisionantes ? P->LimitesVisibles() : P->LimitesDeColision();
			if (L.IsValid) Caja += L;
		}
	return Caja;
}

bool AActor::SetActorLocation(const FVector& V)
{
	if (!RootComponent) return false;
	RootComponent->SetWorldLocation(V);
	return true;
}

bool AActor::SetActorRotation(const FRotator& R)
{
	if (!RootComponent) return false;
	RootComponent->SetWorldRotation(R);
	return true;
}

bool AActor::SetActorLocationAndRotation(const FVector& V, const FRotator& R)
{
	if (!RootComponent) return false;
	RootComponent->SetWorldLocationAndRotation(V, R);
	return true;
}

void AActor::SetActorTransform(const FTransform& T)
{
	if (RootComponent) RootComponent->SetWorldTransform(T);
}

void AActor::SetActorScale3D(const FVector& S)
{
	if (!RootComponent) return;
	FTransform T = RootComponent->GetComponentTransform();
	T.Scale3D = S;
	RootComponent->SetWorldTransform(T);
}

void AActor::EmpezarJuego()
{
	if (bEmpezado) return;
	// Set before the components register and BeginPlay runs, so a nested call returns at once.
	bEmpezado = true;
	bTickActivo = PrimaryActorTick.bStartWithTickEnabled;
	for (UActorComponent* C : Componentes) C->RegisterComponent();
	BeginPlay();
}

void AActor::TerminarJuego(EEndPlayReason Motivo)
{
	if (!bEmpezado || bTerminado) return;
	bTerminado = true;
	EndPlay(Motivo);
}

void AActor::TickSiToca(float DeltaSeconds, bool bPausado)
{
	if (!bEmpezado || !PrimaryActorTick.bCanEverTick || !bTickActivo || IsPendingKill()) return;
	if (bPausado && !PrimaryActorTick.bTickEvenWhenPaused) return;
	if (PrimaryActorTick.TickInterval > 0.f)
	{
		AcumuladoDeTick += DeltaSeconds;
		if (AcumuladoDeTick < PrimaryActorTick.TickInterval) return;
		// The tick gets all the time gathered, not the nominal interval: with an interval of 0.1
		// and frames of 0.04, the third frame ticks with 0.12 and the sum restarts from zero.
		const float Paso = AcumuladoDeTick;
		AcumuladoDeTick = 0.f;
		Tick(Paso);
		return;
	}
	Tick(DeltaSeconds);
}
