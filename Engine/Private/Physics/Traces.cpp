#include "Framework/World.h"
#include "Physics/Collision.h"

namespace
{
	// Nearest blocking hit among one actor's components; Mejor keeps the best so far.
	bool TrazarActor(const AActor* A, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal, const FCollisionQueryParams& Params, FHitResult& Mejor, bool bHay)
	{
		if (!A || A->IsPendingKill() || !A->GetActorEnableCollision()) return bHay;
		// The ignore list can be long (every loose object of the world): it is looked up only for
		// an actor the trace actually hits.
		int8 Ignorado = -1;
		for (UActorComponent* C : A->GetComponents())
		{
			const UPrimitiveComponent* P = Cast<UPrimitiveComponent>(C);
			if (!P || !mulvo::colision::BloqueaCanal(P, Canal) || Params.IgnoredComponents.Contains(P)) continue;
			FHitResult G;
			if (!P->LineTraceComponent(G, Inicio, Fin, Params)) continue;
			if (Ignorado < 0) Ignorado = Params.IgnoraActor(A) ? 1 : 0;
			if (Ignorado) return bHay;
			if (!bHay || G.Time < Mejor.Time)
			{
				Mejor = G;
				bHay = true;
			}
		}
		return bHay;
	}
}

bool AActor::ActorLineTraceSingle(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal, const FCollisionQueryParams& Params) const
{
	Golpe = FHitResult();
	Golpe.TraceStart = Inicio;
	Golpe.TraceEnd = Fin;
	return TrazarActor(this, Inicio, Fin, Canal, Params, Golpe, false);
}

bool UWorld::LineTraceSingleByChannel(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal, const FCollisionQueryParams& Params) const
{
	FHitResult Mejor;
	Mejor.TraceStart = Inicio;
	Mejor.TraceEnd = Fin;
	bool bHay = false;
	for (const AActor* A : Actores) bHay = TrazarActor(A, Inicio, Fin, Canal, Params, Mejor, bHay);
	Golpe = Mejor;
	return bHay;
}
