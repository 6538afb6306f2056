/*
 * Traces segments against box and capsule components, works out their world bounds and hands out
 * their collision pieces. Each trace takes the segment into the shape's local space, tests it
 * there and gives the result with the same transform to GolpeEn. The box traces in its full
 * transform, scale included; the capsule traces in one without scale and scales its radius and
 * half height beforehand.
 */
#include "Physics/ShapeComponents.h"
#include "Physics/Collision.h"
#include "Physics/Piezas.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_MULVO_CLASS(UPhysicalMaterial, "PhysicalMaterial")
IMPLEMENT_MULVO_CLASS(UShapeComponent, "ShapeComponent")
IMPLEMENT_MULVO_CLASS(UBoxComponent, "BoxComponent")
IMPLEMENT_MULVO_CLASS(UCapsuleComponent, "CapsuleComponent")

bool UBoxComponent::LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams&) const
{
	const FTransform T = GetComponentTransform();
	const FVector P = T.InverseTransformPosition(Inicio);
	// A difference of two transformed points, so the translation cancels out; a fraction along D
	// is the same fraction along Inicio to Fin, even under scale.
	const FVector D = T.InverseTransformPosition(Fin) - P;
	double Tiempo;
	FVector Normal;
	bool bDentro;
	if (!mulvo::colision::SegmentoContraCaja(P, D, Extension, Tiempo, Normal, bDentro)) return false;
	Golpe = mulvo::colision::GolpeEn(this, T, Inicio, Fin, Tiempo, Normal, INDEX_NONE, INDEX_NONE, bDentro);
	return true;
}

FBox UBoxComponent::LimitesDeColision() const { return FBox(-Extension, Extension).TransformBy(GetComponentTransform()); }

void UBoxComponent::PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const
{
	const FTransform T = GetComponentTransform();
	const FVector S(std::abs(T.Scale3D.X), std::abs(T.Scale3D.Y), std::abs(T.Scale3D.Z));
	// The piece takes no scale of its own, so it goes into the half sizes. Absolute values keep a
	// mirrored scale from turning them negative: 50 at scale -2 gives 100.
	mulvo::colision::FPieza P = mulvo::colision::FPieza::Caja(T.Translation, T.Rotation, Extension * S);
	P.Componente = this;
	if (P.Limites().Intersect(Zona)) Salida.Add(P);
}

void UCapsuleComponent::SetCapsuleSize(float Radio, float MitadDeAltura, bool)
{
	RadioDeCapsula = std::max(Radio, 0.f);
	// Needs the radius already clamped: radius 50 with half height 30 gives 50, a sphere.
	MitadDeAlturaDeCapsula = std::max(MitadDeAltura, RadioDeCapsula);
	LimitesCambiados();
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	const FVector S = GetComponentTransform().Scale3D;
	return RadioDeCapsula * float(std::min(std::abs(S.X), std::abs(S.Y)));
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const { return MitadDeAlturaDeCapsula * float(std::abs(GetComponentTransform().Scale3D.Z)); }

bool UCapsuleComponent::LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams&) const
{
	// Left without scale because the radius and half height below already carry it; otherwise it
	// would count twice.
	const FTransform T(GetComponentQuat(), GetComponentLocation());
	const FVector P = T.InverseTransformPosition(Inicio);
	const FVector D = T.InverseTransformPosition(Fin) - P;
	const double R = GetScaledCapsuleRadius();
	double Tiempo;
	FVector Normal;
	bool bDentro;
	// Half the axis between the cap centres. Scale can push the radius past the half height: 40
	// and 50 at scale (2, 2, 1) become 80 and 50, so the axis is clamped to 0.
	if (!mulvo::colision::SegmentoContraCapsula(P, D, R, std::max(double(GetScaledCapsuleHalfHeight()) - R, 0.0), Tiempo, Normal, bDentro)) return false;
	Golpe = mulvo::colision::GolpeEn(this, T, Inicio, Fin, Tiempo, Normal, INDEX_NONE, INDEX_NONE, bDentro);
	return true;
}

FBox UCapsuleComponent::LimitesDeColision() const
{
	return mulvo::colision::FEje::DeCapsula(GetComponentLocation(), GetComponentQuat(), GetScaledCapsuleRadius(), GetScaledCapsuleHalfHeight()).Limites();
}

void UCapsuleComponent::PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const
{
	const auto E = mulvo::colision::FEje::DeCapsula(GetComponentLocation(), GetComponentQuat(), GetScaledCapsuleRadius(), GetScaledCapsuleHalfHeight());
	if (!E.Limites().Intersect(Zona)) return;
	mulvo::colision::FPieza P = mulvo::colision::FPieza::Capsula(E.P, E.Q, E.Radio);
	P.Componente = this;
	Salida.Add(P);
}

void UShapeComponent::SetPhysMaterialOverride(UPhysicalMaterial* M)
{
	MaterialFisicoPropio = M;
	// The values are taken now: later changes to M need another call. Null brings back the
	// defaults.
	MaterialFisico = M ? FPhysicalMaterialData{M->Friction, M->Restitution} : FPhysicalMaterialData{};
}
