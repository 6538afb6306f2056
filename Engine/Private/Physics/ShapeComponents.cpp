#include "Physics/ShapeComponents.h"
#include "Physics/Collision.h"

IMPLEMENT_MULVO_CLASS(UShapeComponent, "ShapeComponent")
IMPLEMENT_MULVO_CLASS(UBoxComponent, "BoxComponent")

bool UBoxComponent::LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams&) const
{
	const FTransform T = GetComponentTransform();
	const FVector P = T.InverseTransformPosition(Inicio);
	const FVector D = T.InverseTransformPosition(Fin) - P;
	double Tiempo;
	FVector Normal;
	bool bDentro;
	if (!mulvo::colision::SegmentoContraCaja(P, D, Extension, Tiempo, Normal, bDentro)) return false;
	Golpe = FHitResult();
	Golpe.bBlockingHit = true;
	Golpe.bStartPenetrating = bDentro;
	Golpe.Time = Tiempo;
	Golpe.TraceStart = Inicio;
	Golpe.TraceEnd = Fin;
	Golpe.Location = Golpe.ImpactPoint = Inicio + (Fin - Inicio) * Tiempo;
	Golpe.Distance = (Fin - Inicio).Size() * Tiempo;
	const FVector S = T.Scale3D;
	Golpe.Normal = Golpe.ImpactNormal = T.TransformVectorNoScale(FVector(Normal.X / S.X, Normal.Y / S.Y, Normal.Z / S.Z)).GetSafeNormal();
	Golpe.Component = this;
	Golpe.Actor = GetOwner();
	return true;
}

FBox UBoxComponent::LimitesDeColision() const { return FBox(-Extension, Extension).TransformBy(GetComponentTransform()); }
