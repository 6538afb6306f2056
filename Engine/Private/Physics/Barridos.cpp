#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Physics/Piezas.h"

namespace mulvo::colision
{
	void PiezasEnZona(const UWorld& Mundo, const FBox& Zona, ECollisionChannel Canal, const FCollisionQueryParams& Params, TArray<FPieza>& Salida)
	{
		for (const AActor* A : Mundo.GetActors())
		{
			if (!A || A->IsPendingKill() || !A->GetActorEnableCollision() || Params.IgnoraActor(A)) continue;
			for (UActorComponent* C : A->GetComponents())
			{
				const UPrimitiveComponent* P = Cast<UPrimitiveComponent>(C);
				if (!P || Params.IgnoredComponents.Contains(P) || !BloqueaCanal(P, Canal)) continue;
				P->PiezasDeColision(Zona, Salida);
			}
		}
	}
}

bool UWorld::SweepSingleByChannel(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FQuat& Giro, ECollisionChannel Canal,
                                  const FCollisionShape& Forma, const FCollisionQueryParams& Params) const
{
	using namespace mulvo::colision;
	Golpe = FHitResult();
	Golpe.TraceStart = Inicio;
	Golpe.TraceEnd = Fin;
	const FVector D = Fin - Inicio;
	const FEje Eje = FEje::DeCapsula(Inicio, Giro, Forma.Radio, Forma.MitadDeAltura);
	FBox Zona = Eje.Limites();
	Zona += Eje.Movido(D).Limites();
	TArray<FPieza> Piezas;
	PiezasEnZona(*this, Zona.ExpandBy(1.0), Canal, Params, Piezas);
	bool bHay = false;
	FContacto Mejor;
	const FPieza* Cual = nullptr;
	for (const FPieza& P : Piezas)
	{
		FContacto C;
		if (!BarrerContraPieza(Eje, D, P, C)) continue;
		// Begun inside, the deepest overlap is the one to get out of first.
		const bool bMejor = !bHay || (C.bDentro && (!Mejor.bDentro || C.Profundidad > Mejor.Profundidad)) || (!C.bDentro && !Mejor.bDentro && C.Tiempo < Mejor.Tiempo);
		if (bMejor) Mejor = C, Cual = &P, bHay = true;
	}
	if (!bHay) return false;
	Golpe.bBlockingHit = true;
	Golpe.bStartPenetrating = Mejor.bDentro;
	Golpe.PenetrationDepth = Mejor.Profundidad;
	Golpe.Time = Mejor.Tiempo;
	Golpe.Location = Inicio + D * Mejor.Tiempo;
	Golpe.Distance = D.Size() * Mejor.Tiempo;
	Golpe.ImpactPoint = Mejor.Punto;
	Golpe.Normal = Mejor.Normal;
	Golpe.ImpactNormal = Mejor.NormalDeSuperficie;
	Golpe.Item = Cual->Item;
	Golpe.Component = Cual->Componente;
	Golpe.Actor = Cual->Componente ? Cual->Componente->GetOwner() : nullptr;
	return true;
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Posicion, const FQuat& Giro, ECollisionChannel Canal, const FCollisionShape& Forma,
                                          const FCollisionQueryParams& Params) const
{
	using namespace mulvo::colision;
	if (Forma.IsBox())
	{
		const FPieza Caja = FPieza::Caja(Posicion, Giro, Forma.MitadDeLados);
		TArray<FPieza> Piezas;
		PiezasEnZona(*this, Caja.Limites(), Canal, Params, Piezas);
		for (const FPieza& P : Piezas)
			if (CajaSolapa(Caja, P)) return true;
		return false;
	}
	const FEje Eje = FEje::DeCapsula(Posicion, Giro, Forma.Radio, Forma.MitadDeAltura);
	TArray<FPieza> Piezas;
	PiezasEnZona(*this, Eje.Limites(), Canal, Params, Piezas);
	for (const FPieza& P : Piezas)
		if (Holgura(Eje, P) < 0.0) return true;
	return false;
}
