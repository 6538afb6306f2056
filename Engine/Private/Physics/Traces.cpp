#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Physics/IndiceDeConsultas.h"
#include "Platform/Tasks.h"

namespace
{
	// Nearest blocking hit among one actor's components (from Desde to Hasta, each given by
	// Componente; all of them by default); Mejor keeps the best so far.
	template <typename It, typename F>
	bool TrazarActor(const AActor* A, It Desde, It Hasta, F&& Componente, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal,
	                 const FCollisionQueryParams& Params, FHitResult& Mejor, bool bHay)
	{
		if (!A || A->IsPendingKill() || !A->GetActorEnableCollision()) return bHay;
		// The ignore list can be long (every loose object of the world): it is looked up only for
		// an actor the trace actually hits.
		int8 Ignorado = -1;
		for (It K = Desde; K != Hasta; ++K)
		{
			const UPrimitiveComponent* P = Cast<UPrimitiveComponent>(Componente(*K));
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

	bool TrazarActor(const AActor* A, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal, const FCollisionQueryParams& Params, FHitResult& Mejor, bool bHay)
	{
		if (!A) return bHay;
		const TArray<UActorComponent*>& L = A->GetComponents();
		return TrazarActor(A, L.begin(), L.end(), [](UActorComponent* C) { return C; }, Inicio, Fin, Canal, Params, Mejor, bHay);
	}
}

bool AActor::ActorLineTraceSingle(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal, const FCollisionQueryParams& Params) const
{
	Golpe = FHitResult();
	Golpe.TraceStart = Inicio;
	Golpe.TraceEnd = Fin;
	// An actor of many components in the world (the ground, one a cell) has the world's index give the
	// few whose bounds the segment may touch, in its own order: the same tests, minus those that could not hit.
	constexpr int32 ComponentesParaElIndice = 16;
	const UWorld* W = GetWorld();
	FIndiceDeConsultas* Indice = W && W->bUsarIndiceDeConsultas && GetOrdenEnElMundo() && EnElHiloPrincipal() ? W->GetIndiceDeConsultas() : nullptr;
	if (!Indice || GetComponents().Num() < ComponentesParaElIndice) return TrazarActor(this, Inicio, Fin, Canal, Params, Golpe, false);
	TArray<FIndiceDeConsultas::FCandidato> Candidatos;
	Indice->DelSegmento(Inicio, Fin, Candidatos);
	std::erase_if(Candidatos, [this](const FIndiceDeConsultas::FCandidato& C) { return C.Actor != this; });
	return TrazarActor(this, Candidatos.begin(), Candidatos.end(), [](const FIndiceDeConsultas::FCandidato& X) { return X.Componente; }, Inicio, Fin, Canal, Params,
	                   Golpe, false);
}

bool UWorld::LineTraceSingleByChannel(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal, const FCollisionQueryParams& Params) const
{
	FHitResult Mejor;
	Mejor.TraceStart = Inicio;
	Mejor.TraceEnd = Fin;
	bool bHay = false;
	if (!bUsarIndiceDeConsultas)
	{
		for (const AActor* A : Actores) bHay = TrazarActor(A, Inicio, Fin, Canal, Params, Mejor, bHay);
		Golpe = Mejor;
		return bHay;
	}
	// The candidates come actor by actor in the world's order, each actor's in its own: the same
	// tests as over every actor, minus those that could not hit.
	TArray<FIndiceDeConsultas::FCandidato> Candidatos;
	Indice->DelSegmento(Inicio, Fin, Candidatos);
	for (auto K = Candidatos.begin(); K != Candidatos.end();)
	{
		auto Hasta = K;
		while (Hasta != Candidatos.end() && Hasta->Actor == K->Actor) ++Hasta;
		bHay = TrazarActor(K->Actor, K, Hasta, [](const FIndiceDeConsultas::FCandidato& X) { return X.Componente; }, Inicio, Fin, Canal, Params, Mejor, bHay);
		K = Hasta;
	}
	Golpe = Mejor;
	return bHay;
}
