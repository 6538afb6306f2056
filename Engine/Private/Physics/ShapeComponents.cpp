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
	Golpe = mulvo::colision::GolpeEn(this, T, Inicio, Fin, Tiempo, Normal, INDEX_NONE, INDEX_NONE, bDentro);
	return true;
}

FBox UBoxComponent::LimitesDeColision() const { return FBox(-Extension, Extension).TransformBy(GetComponentTransform()); }
