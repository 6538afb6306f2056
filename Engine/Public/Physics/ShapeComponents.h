#pragma once
// Simple collision shapes: the box, with the rigid-body settings a crate needs.
#include "Render/PrimitiveComponent.h"

struct FPhysicalMaterialData
{
	float Friccion = 0.7f;
	float Restitucion = 0.3f;
};

class UShapeComponent : public UPrimitiveComponent
{
	MULVO_CLASS(UShapeComponent, UPrimitiveComponent)
public:
	void SetSimulatePhysics(bool b) { bSimularFisica = b; }
	bool IsSimulatingPhysics() const { return bSimularFisica; }
	void SetMassOverrideInKg(float Kg) { MasaKg = Kg; }
	float GetMass() const { return MasaKg; }
	void SetLinearDamping(float D) { AmortiguamientoLineal = D; }
	void SetAngularDamping(float D) { AmortiguamientoAngular = D; }
	void SetEnableGravity(bool b) { bGravedad = b; }
	float AmortiguamientoLineal = 0.01f, AmortiguamientoAngular = 0.f;
	bool bGravedad = true;
	FPhysicalMaterialData MaterialFisico;
	bool bSimularFisica = false;
	float MasaKg = 10.f;
};

class UBoxComponent : public UShapeComponent
{
	MULVO_CLASS(UBoxComponent, UShapeComponent)
public:
	void SetBoxExtent(const FVector& E, bool bActualizarSolapes = true) { (void)bActualizarSolapes; Extension = E; }
	FVector GetUnscaledBoxExtent() const { return Extension; }
	FVector GetScaledBoxExtent() const { return Extension * GetComponentTransform().Scale3D; }
	bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const override;
	FBox LimitesDeColision() const override;

private:
	FVector Extension{32, 32, 32};
};
