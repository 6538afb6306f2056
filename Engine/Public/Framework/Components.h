#pragma once
// Actor components and scene components (a transform relative to the parent).
#include "Objects/Object.h"

class AActor;
class UWorld;
class FIndiceDeConsultas;

enum class EComponentMobility : uint8 { Static, Stationary, Movable };
namespace EComponentMobilityNS { using Type = EComponentMobility; }

enum class ECollisionEnabled : uint8 { NoCollision, QueryOnly, PhysicsOnly, QueryAndPhysics };

class UActorComponent : public UObject
{
	MULVO_CLASS(UActorComponent, UObject)
public:
	AActor* GetOwner() const;
	UWorld* GetWorld() const;
	// A component made at run time joins its owner's components here, so it is drawn and traced.
	void RegisterComponent();
	void UnregisterComponent() { bRegistrado = false; }
	bool IsRegistered() const { return bRegistrado; }
	// Removes the component from its owner and deletes it at once.
	virtual void DestroyComponent(bool bPromoteChildren = false);
	// DestroyComponent on each, in the list's order, with each owner's components and each parent's
	// children swept once for all of them (one by one, destroying n of them costs n times n).
	static void DestroyComponents(const TArray<UActorComponent*>& Lista);
	TArray<FName> ComponentTags;
	bool ComponentHasTag(FName Tag) const { return ComponentTags.Contains(Tag); }

private:
	bool bRegistrado = false;
};

class USceneComponent : public UActorComponent
{
	MULVO_CLASS(USceneComponent, UActorComponent)
public:
	~USceneComponent() override;
	void SetupAttachment(USceneComponent* Padre);
	void AttachToComponent(USceneComponent* Padre) { SetupAttachment(Padre); }
	void DetachFromComponent();
	USceneComponent* GetAttachParent() const { return Padre; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return Hijos; }

	const FTransform& GetRelativeTransform() const { return Relativa; }
	FVector GetRelativeLocation() const { return Relativa.Translation; }
	FRotator GetRelativeRotation() const { return Relativa.Rotator(); }
	FVector GetRelativeScale3D() const { return Relativa.Scale3D; }
	void SetRelativeTransform(const FTransform& T) { PonerRelativa(T); }
	void SetRelativeLocation(const FVector& V) { PonerRelativa(FTransform(Relativa.Rotation, V, Relativa.Scale3D)); }
	void SetRelativeRotation(const FRotator& R) { PonerRelativa(FTransform(R.Quaternion(), Relativa.Translation, Relativa.Scale3D)); }
	void SetRelativeRotation(const FQuat& Q) { PonerRelativa(FTransform(Q, Relativa.Translation, Relativa.Scale3D)); }
	void SetRelativeScale3D(const FVector& S) { PonerRelativa(FTransform(Relativa.Rotation, Relativa.Translation, S)); }
	void SetRelativeLocationAndRotation(const FVector& V, const FRotator& R) { PonerRelativa(FTransform(R.Quaternion(), V, Relativa.Scale3D)); }

	FTransform GetComponentTransform() const;
	FVector GetComponentLocation() const { return GetComponentTransform().Translation; }
	FRotator GetComponentRotation() const { return GetComponentTransform().Rotator(); }
	FQuat GetComponentQuat() const { return GetComponentTransform().Rotation; }
	FVector GetForwardVector() const { return GetComponentQuat().GetForwardVector(); }
	FVector GetRightVector() const { return GetComponentQuat().GetRightVector(); }
	FVector GetUpVector() const { return GetComponentQuat().GetUpVector(); }
	void SetWorldTransform(const FTransform& T);
	void SetWorldLocation(const FVector& V);
	void SetWorldRotation(const FRotator& R);
	void SetWorldLocationAndRotation(const FVector& V, const FRotator& R);

	void SetMobility(EComponentMobility M) { Movilidad = M; }
	EComponentMobility Mobility() const { return Movilidad; }
	void SetVisibility(bool bVisible, bool bPropagar = false);
	bool IsVisible() const { return bVisible; }
	void SetHiddenInGame(bool bOculto, bool bPropagar = false);
	bool bHiddenInGame = false;

	void DestroyComponent(bool bPromoteChildren = false) override;

protected:
	friend class UActorComponent;
	// Its world bounds may have changed (its shape did): the world's query index looks again.
	void LimitesCambiados() const;

private:
	friend class FIndiceDeConsultas;
	// It or what hangs from it moved: the world's query index looks again at their bounds.
	void Movido()
	{
		bMundoAlDia = false;
		if (IndiceDeConsultas || !Hijos.IsEmpty()) AvisarMovimiento();
	}
	void AvisarMovimiento();
	// The relative transform becomes T; set to the very one it has (a body standing still), it has not moved.
	void PonerRelativa(const FTransform& T);
	FIndiceDeConsultas* IndiceDeConsultas = nullptr; // set while the world's index holds it
	int32 RanuraDeConsulta = -1;
	USceneComponent* Padre = nullptr;
	TArray<USceneComponent*> Hijos;
	FTransform Relativa;
	// The world transform of an attached component, kept from when it was last worked out on the main
	// thread until it or a parent moves (every move tells what hangs from it).
	mutable FTransform Mundo;
	mutable bool bMundoAlDia = false;
	EComponentMobility Movilidad = EComponentMobility::Movable;
	bool bVisible = true;
};
