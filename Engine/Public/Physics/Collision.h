#pragma once
// Line traces: what a trace hit, and the rules of what it may hit.
#include "Framework/Actor.h"
#include "Render/PrimitiveComponent.h"

#include <algorithm>
#include <unordered_set>

class AActor;
class UPrimitiveComponent;
struct FKAggregateGeom;

struct FHitResult
{
	bool bBlockingHit = false;
	bool bStartPenetrating = false; // the trace began inside what it hit
	double Time = 1.0;              // 0 at the start, 1 at the end of the trace
	double Distance = 0.0;
	double PenetrationDepth = 0.0;  // a sweep that began inside: how deep
	FVector Location, ImpactPoint;
	FVector Normal, ImpactNormal;
	FVector TraceStart, TraceEnd;
	int32 Item = INDEX_NONE;      // instance index for instanced meshes, else the section
	int32 FaceIndex = INDEX_NONE; // triangle within the section or mesh
	TWeakObjectPtr<AActor> Actor;
	TWeakObjectPtr<UPrimitiveComponent> Component;

	AActor* GetActor() const { return Actor.Get(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
};

struct FCollisionQueryParams
{
	FName TraceTag;
	bool bTraceComplex = true;
	bool bReturnPhysicalMaterial = false;
	TArray<const AActor*> IgnoredActors;
	TArray<const UPrimitiveComponent*> IgnoredComponents;

	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName Tag, bool bComplex = true, const AActor* Ignorar = nullptr) : TraceTag(Tag), bTraceComplex(bComplex)
	{
		AddIgnoredActor(Ignorar);
	}
	void AddIgnoredActor(const AActor* A)
	{
		if (!A || IgnoraActor(A)) return;
		IgnoredActors.Add(A);
		if (IndiceDeIgnorados.size() + 1 == size_t(IgnoredActors.Num())) IndiceDeIgnorados.insert(A);
	}
	void AddIgnoredActors(const TArray<AActor*>& L) { for (AActor* A : L) AddIgnoredActor(A); }
	void AddIgnoredComponent(const UPrimitiveComponent* C) { if (C) IgnoredComponents.AddUnique(C); }
	// A trace asks this of every actor of the world: with thousands ignored, the index answers
	// at once. An actor pushed straight into IgnoredActors leaves the index behind; the list then answers.
	bool IgnoraActor(const AActor* A) const
	{
		if (IndiceDeIgnorados.size() == size_t(IgnoredActors.Num())) return IndiceDeIgnorados.count(A) != 0;
		return IgnoredActors.Contains(A);
	}
	bool Ignora(const AActor* A, const UPrimitiveComponent* C) const { return IgnoraActor(A) || IgnoredComponents.Contains(C); }

private:
	std::unordered_set<const AActor*> IndiceDeIgnorados; // the same actors as IgnoredActors while it was only added to through here
};

// The shape of a sweep or an overlap test: a capsule (a sphere when its half height is its radius).
struct FCollisionShape
{
	double Radio = 0.0;
	double MitadDeAltura = 0.0;
	static FCollisionShape MakeCapsule(double R, double H)
	{
		FCollisionShape F;
		F.Radio = R, F.MitadDeAltura = std::max(H, R);
		return F;
	}
	static FCollisionShape MakeSphere(double R) { return MakeCapsule(R, R); }
	// A box of those half sizes, taken as a box by the overlap test and the sweeps.
	static FCollisionShape MakeBox(const FVector& MitadDeLados)
	{
		FCollisionShape F = MakeSphere(MitadDeLados.Size());
		F.bCaja = true, F.MitadDeLados = MitadDeLados;
		return F;
	}
	bool IsBox() const { return bCaja; }
	bool bCaja = false;
	FVector MitadDeLados;
	double GetCapsuleRadius() const { return Radio; }
	double GetCapsuleHalfHeight() const { return MitadDeAltura; }
};

namespace mulvo::colision
{
	// Whether a trace on the channel is stopped by the component (query collision and a Block response).
	bool BloqueaCanal(const UPrimitiveComponent* C, ECollisionChannel Canal);
	// Segment against a triangle, both faces; the parameter along the segment.
	bool SegmentoContraTriangulo(const FVector& P, const FVector& D, const FVector& A, const FVector& B, const FVector& C, double& T);
	// The hit of a segment on a component at parameter T, with a normal in the component's own space.
	FHitResult GolpeEn(const UPrimitiveComponent* C, const FTransform& T, const FVector& Inicio, const FVector& Fin, double Tiempo,
	                   const FVector& NormalLocal, int32 Item, int32 Cara, bool bDentro);
	// Segment against the box [-Extension, Extension]; the parameter, the face normal, and whether it began inside.
	bool SegmentoContraCaja(const FVector& P, const FVector& D, const FVector& Extension, double& T, FVector& Normal, bool& bDentro);
	// Segment against the capsule along z of that radius whose cap centres lie at z = +-Mitad.
	bool SegmentoContraCapsula(const FVector& P, const FVector& D, double Radio, double Mitad, double& T, FVector& Normal, bool& bDentro);
	// Segment against every simple shape of a mesh (mesh space); the nearest.
	bool SegmentoContraFormas(const FKAggregateGeom& Formas, const FVector& P, const FVector& D, double& T, FVector& Normal, bool& bDentro);
}
