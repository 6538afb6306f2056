/*
 * Sweeps boxes and capsules through the world and tests them for overlap at a place. Each query
 * first gathers the blocking pieces around its bounds with PiezasEnZona, then tests them one by
 * one. A capsule sweep gets its contact from BarrerContraPieza, while a box is stepped along its
 * motion by BarrerCaja. A hit's Time is a share of the motion, from 0 to 1.
 */
#include "Framework/World.h"
#include "Physics/Collision.h"
#include "Physics/Piezas.h"
#include "Physics/IndiceDeConsultas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::colision
{
	void PiezasEnZona(const UWorld& Mundo, const FBox& Zona, ECollisionChannel Canal, const FCollisionQueryParams& Params, TArray<FPieza>& Salida)
	{
		// The index is optional: without it every actor is walked, and both ways apply the same
		// filters.
		if (FIndiceDeConsultas* Indice = Mundo.bUsarIndiceDeConsultas ? Mundo.GetIndiceDeConsultas() : nullptr)
		{
			// The same pieces in the same order: components whose bounds miss the zone give none.
			TArray<FIndiceDeConsultas::FCandidato> Candidatos;
			Indice->DeZona(Zona, Candidatos);
			for (const FIndiceDeConsultas::FCandidato& K : Candidatos)
			{
				// Actor and component are used unchecked, so the index must give candidates with
				// both set.
				const AActor* A = K.Actor;
				const UPrimitiveComponent* P = K.Componente;
				if (A->IsPendingKill() || !A->GetActorEnableCollision() || Params.IgnoraActor(A)) continue;
				if (Params.IgnoredComponents.Contains(P) || !BloqueaCanal(P, Canal)) continue;
				P->PiezasDeColision(Zona, Salida);
			}
			return;
		}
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

namespace
{
	using namespace mulvo::colision;

	// A box moved along D: the first share of D at which it meets each piece, found by steps of
	// a quarter of its smallest half size and narrowed by halving; pieces it begins inside come
	// first, as with capsules.
	bool BarrerCaja(const UWorld& Mundo, FHitResult& Golpe, const FVector& Inicio, const FVector& D, const FQuat& Giro, const FVector& Medio,
	                ECollisionChannel Canal, const FCollisionQueryParams& Params)
	{
		const FPieza Salida = FPieza::Caja(Inicio, Giro, Medio);
		// The rotation is fixed and the path straight, so the bounds at both ends joined cover
		// every place between.
		FBox Zona = Salida.Limites();
		Zona += FPieza::Caja(Inicio + D, Giro, Medio).Limites();
		TArray<FPieza> Piezas;
		PiezasEnZona(Mundo, Zona.ExpandBy(1.0), Canal, Params, Piezas);
		const double Largo = D.Size();
		// Half sizes of 40, 20 and 8 give a step of 2, so a motion of 100 takes 50 steps. The
		// floor of 0.5 limits the work for thin boxes, and at least one step is made even without
		// motion.
		const double Paso = std::max(0.25 * std::min({Medio.X, Medio.Y, Medio.Z}), 0.5);
		const int32 Pasos = std::max(1, int32(std::ceil(Largo / Paso)));
		const auto Solapa = [&](const FPieza& P, double T) { return CajaSolapa(FPieza::Caja(Inicio + D * T, Giro, Medio), P); };
		bool bHay = false, bDentro = false;
		// Above any real share, so the first hit found always replaces it.
		double Mejor = 2.0;
		const FPieza* Cual = nullptr;
		for (const FPieza& P : Piezas)
		{
			if (Solapa(P, 0.0))
			{
				// The first piece overlapping at the start is kept; from then on no other piece
				// can replace it.
				if (!bDentro) bDentro = true, bHay = true, Mejor = 0.0, Cual = &P;
				continue;
			}
			if (bDentro) continue;
			for (int32 I = 1; I <= Pasos; ++I)
			{
				const double T = double(I) / Pasos;
				// No later step can beat the best hit. With 10 steps and Mejor at 0.25, the search
				// ends at I = 4, whose stretch begins at 0.3.
				if (T - 1.0 / Pasos >= Mejor) break;
				if (!Solapa(P, T)) continue;
				double Libre = double(I - 1) / Pasos, Toca = T;
				// Libre stays clear of the piece and Toca stays overlapping. Twelve halvings cut
				// the stretch by 4096, so a step of 2 narrows to about 0.0005. Libre is the one
				// kept, which leaves the box just short of contact.
				for (int32 K = 0; K < 12; ++K)
				{
					const double M = 0.5 * (Libre + Toca);
					(Solapa(P, M) ? Toca : Libre) = M;
				}
				if (Libre < Mejor) Mejor = Libre, Cual = &P, bHay = true;
				break;
			}
		}
		if (!bHay) return false;
		Golpe.bBlockingHit = true;
		Golpe.bStartPenetrating = bDentro;
		Golpe.Time = Mejor;
		Golpe.Location = Inicio + D * Mejor;
		Golpe.Distance = Largo * Mejor;
		// The contact lies on the box's leading face: the middle of the face whose axis runs most along the motion.
		Golpe.ImpactPoint = Golpe.Location;
		if (Largo > 0.0)
		{
			const FVector Ejes[3] = {Giro.RotateVector(FVector(1.0, 0.0, 0.0)), Giro.RotateVector(FVector(0.0, 1.0, 0.0)), Giro.RotateVector(FVector(0.0, 0.0, 1.0))};
			const double Medios[3] = {Medio.X, Medio.Y, Medio.Z};
			int32 Eje = 0;
			// An unrotated box with half sizes 10, 20 and 30 moved by (0, -5, 1) picks Y, and the
			// contact lies 20 below its centre on that axis.
			for (int32 K = 1; K < 3; ++K)
				if (std::fabs(FVector::DotProduct(Ejes[K], D)) > std::fabs(FVector::DotProduct(Ejes[Eje], D))) Eje = K;
			Golpe.ImpactPoint += Ejes[Eje] * (FVector::DotProduct(Ejes[Eje], D) >= 0.0 ? Medios[Eje] : -Medios[Eje]);
		}
		// The normal is the motion reversed, not the normal of the surface met; without motion it
		// points up.
		Golpe.Normal = Golpe.ImpactNormal = Largo > 0.0 ? D * (-1.0 / Largo) : FVector(0.0, 0.0, 1.0);
		Golpe.Item = Cual->Item;
		Golpe.Component = Cual->Componente;
		Golpe.Actor = Cual->Componente ? Cual->Componente->GetOwner() : nullptr;
		return true;
	}
}

bool UWorld::SweepSingleByChannel(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FQuat& Giro, ECollisionChannel Canal,
                                  const FCollisionShape& Forma, const FCollisionQueryParams& Params) const
{
	using namespace mulvo::colision;
	// Cleared first, so a miss leaves only the trace's ends in the result.
	Golpe = FHitResult();
	Golpe.TraceStart = Inicio;
	Golpe.TraceEnd = Fin;
	const FVector D = Fin - Inicio;
	if (Forma.IsBox()) return BarrerCaja(*this, Golpe, Inicio, D, Giro, Forma.MitadDeLados, Canal, Params);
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
		// An overlap at the start beats any later contact, whatever the order: a contact at 0.2,
		// then overlaps of depth 1 and 3, leave the depth of 3. On a tie the earlier piece stays.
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
                                          const FCollisionQueryParams& Params, const UPrimitiveComponent** Primero) const
{
	using namespace mulvo::colision;
	if (Primero) *Primero = nullptr;
	// Only records the component and answers true; the geometric test is made before each call.
	const auto Solapa = [Primero](const FPieza& P) {
		if (Primero) *Primero = P.Componente;
		return true;
	};
	if (Forma.IsBox())
	{
		const FPieza Caja = FPieza::Caja(Posicion, Giro, Forma.MitadDeLados);
		TArray<FPieza> Piezas;
		PiezasEnZona(*this, Caja.Limites(), Canal, Params, Piezas);
		// Stops at the first overlapping piece in gathering order, which need not be the deepest.
		for (const FPieza& P : Piezas)
			if (CajaSolapa(Caja, P)) return Solapa(P);
		return false;
	}
	const FEje Eje = FEje::DeCapsula(Posicion, Giro, Forma.Radio, Forma.MitadDeAltura);
	TArray<FPieza> Piezas;
	PiezasEnZona(*this, Eje.Limites(), Canal, Params, Piezas);
	// Clearance must be negative, so a capsule that just touches a piece at 0 does not overlap it.
	for (const FPieza& P : Piezas)
		if (Holgura(Eje, P) < 0.0) return Solapa(P);
	return false;
}
