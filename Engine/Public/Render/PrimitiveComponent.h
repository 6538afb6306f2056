#pragma once
// A scene component that can be drawn and can collide: visibility, shadows,
// collision settings and per-slot materials.
#include "Framework/Components.h"

class UMaterialInterface;
struct FHitResult;
namespace mulvo::colision { struct FPieza; }
struct FCollisionQueryParams;

enum class ECollisionChannel : uint8 { Visibility, Camera, WorldStatic, WorldDynamic, Pawn, PhysicsBody, Vehicle, Max };
enum class ECollisionResponse : uint8 { Ignore, Overlap, Block };

class UPrimitiveComponent : public USceneComponent
{
	MULVO_CLASS(UPrimitiveComponent, USceneComponent)
public:
	UPrimitiveComponent();
	void SetCollisionEnabled(ECollisionEnabled E) { Colision = E; }
	ECollisionEnabled GetCollisionEnabled() const { return Colision; }
	// "BlockAll", "BlockAllDynamic", "PhysicsActor", "NoCollision", "OverlapAll"...: sets the responses it stands for.
	// Overlaps are not simulated, so the update flag changes nothing here.
	void SetCollisionProfileName(FName Perfil, bool bActualizarSolapes = true);
	FName GetCollisionProfileName() const { return Perfil; }
	void SetCollisionResponseToAllChannels(ECollisionResponse R);
	void SetCollisionResponseToChannel(ECollisionChannel C, ECollisionResponse R) { Respuestas[size_t(C)] = R; }
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel C) const { return Respuestas[size_t(C)]; }
	void SetCollisionObjectType(ECollisionChannel C) { TipoDeObjeto = C; }
	ECollisionChannel GetCollisionObjectType() const { return TipoDeObjeto; }

	void SetCastShadow(bool b) { CastShadow = b; }
	bool CastShadow = true;
	bool bAffectDistanceFieldLighting = true;
	bool bCanEverAffectNavigation = true;
	bool bRenderInMainPass = true;
	float LDMaxDrawDistance = 0.f; // 0: no cull distance
	void SetCullDistance(float D) { LDMaxDrawDistance = D; }
	void SetCanEverAffectNavigation(bool b) { bCanEverAffectNavigation = b; }

	virtual void SetMaterial(int32 Indice, UMaterialInterface* M);
	virtual UMaterialInterface* GetMaterial(int32 Indice) const;
	virtual int32 GetNumMaterials() const { return Materiales.Num(); }

	bool bGenerateOverlapEvents = false;

	// The nearest hit of the segment on this component's collision, whatever its channel settings.
	virtual bool LineTraceComponent(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) const;
	// World-space bounds of the collision geometry; invalid when there is none.
	virtual FBox LimitesDeColision() const { return FBox(); }
	// World-space bounds of what the component shows, colliding or not; the collision bounds by default.
	virtual FBox LimitesVisibles() const { return LimitesDeColision(); }
	// World bounds of everything a trace or a sweep can meet on it now, worked out without cooking
	// anything: what the world's query index files it under. Invalid: it can meet nothing.
	// A component whose shape changes other than by moving calls LimitesCambiados.
	virtual FBox LimitesDeConsulta() const { return LimitesDeColision(); }
	// The convex pieces of this component's collision (world space) that may meet the zone; what
	// capsule sweeps and overlaps test. Appends; a component without collision geometry adds none.
	virtual void PiezasDeColision(const FBox& Zona, TArray<mulvo::colision::FPieza>& Salida) const { (void)Zona, (void)Salida; }

protected:
	TArray<UMaterialInterface*> Materiales;

private:
	ECollisionEnabled Colision = ECollisionEnabled::QueryAndPhysics;
	FName Perfil;
	ECollisionChannel TipoDeObjeto = ECollisionChannel::WorldStatic;
	ECollisionResponse Respuestas[size_t(ECollisionChannel::Max)];
};
