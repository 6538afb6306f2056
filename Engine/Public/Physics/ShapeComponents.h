#pragma once
// Simple collision shapes: the box, with the rigid-body settings a crate needs.
#include "Render/PrimitiveComponent.h"

struct FPhysicalMaterialData
{
	float Friccion = 0.7f;
	float Restitucion = 0.3f;
};

// A surface's friction and bounce, given to a body in place of its own.
class UPhysicalMaterial : public UObject
{
	MULVO_CLASS(UPhysicalMaterial, UObject)
public:
	float Friction = 0.7f;
	float Restitution = 0.3f;
};

// An impulse asked of a simulating body; there is no rigid-body solver, so it is kept as asked.
struct FImpulsoAplicado
{
	FVector Impulso;
	FVector Punto;
	bool bEnPunto = false;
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
	// The override's friction and restitution become the body's; null goes back to the defaults.
	void SetPhysMaterialOverride(UPhysicalMaterial* M);
	UPhysicalMaterial* GetPhysMaterialOverride() const { return MaterialFisicoPropio; }
	void AddImpulseAtLocation(const FVector& Impulso, const FVector& Punto) { Impulsos.Add({Impulso, Punto, true}); }
	void AddImpulse(const FVector& Impulso) { Impulsos.Add({Impulso, FVector(), false}); }
	// The body's velocity as set (cm/s, rad/s): kept for whoever moves the body.
	void SetPhysicsLinearVelocity(const FVector& V) { VelocidadLineal = V; }
	FVector GetPhysicsLinearVelocity() const { return VelocidadLineal; }
	void SetPhysicsAngularVelocityInRadians(const FVector& W) { VelocidadAngular = W; }
	FVector GetPhysicsAngularVelocityInRadians() const { return VelocidadAngular; }
	TArray<FImpulsoAplicado> Impulsos;
	FVector VelocidadLineal, VelocidadAngular;
	float AmortiguamientoLineal = 0.01f, AmortiguamientoAngular = 0.f;
	bool bGravedad = true;
	FPhysicalMaterialData MaterialFisico;
	bool bSimularFisica = false;
	float MasaKg = 10.f;

private:
	UPhysicalMaterial* MaterialFisicoPropio = nullptr;
};

class UBoxComponent : public UShapeComponent
{
	MULVO_CLASS(UBoxComponent, UShapeComponent)
public:
	void SetBoxExtent(const FVector& E, bool bActualizarSolapes = true)
	{
		(void)bActualizarSolapes;
		Extension = E;
		LimitesCambiados();
	}
	FVector GetUnscaledBoxExtent() const { return Extension; }
	FVector GetScaledBoxExtent() const { return Extension * GetComponentTransform().Scale3D; }
	bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const override;
	FBox LimitesDeColision() const override;
	void PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const override;

private:
	FVector Extension{32, 32, 32};
};

// An upright capsule: two half spheres joined by a cylinder; the half height runs from the
// centre to the top of the upper cap. The walking characters stand in one.
class UCapsuleComponent : public UShapeComponent
{
	MULVO_CLASS(UCapsuleComponent, UShapeComponent)
public:
	void InitCapsuleSize(float Radio, float MitadDeAltura) { SetCapsuleSize(Radio, MitadDeAltura, false); }
	// The half height is never less than the radius.
	void SetCapsuleSize(float Radio, float MitadDeAltura, bool bActualizarSolapes = true);
	void SetCapsuleRadius(float Radio, bool bActualizarSolapes = true) { SetCapsuleSize(Radio, MitadDeAlturaDeCapsula, bActualizarSolapes); }
	void SetCapsuleHalfHeight(float MitadDeAltura, bool bActualizarSolapes = true) { SetCapsuleSize(RadioDeCapsula, MitadDeAltura, bActualizarSolapes); }
	float GetUnscaledCapsuleRadius() const { return RadioDeCapsula; }
	float GetUnscaledCapsuleHalfHeight() const { return MitadDeAlturaDeCapsula; }
	// Scaled as the engine scales it: the radius by the smaller horizontal scale, the half height by z.
	float GetScaledCapsuleRadius() const;
	float GetScaledCapsuleHalfHeight() const;
	bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const override;
	FBox LimitesDeColision() const override;
	void PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const override;

private:
	float RadioDeCapsula = 22.f;
	float MitadDeAlturaDeCapsula = 44.f;
};
