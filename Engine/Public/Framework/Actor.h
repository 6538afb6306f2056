#pragma once
// AActor: a world object with components, a root scene component and an optional tick.
#include "Framework/Components.h"

#include <unordered_set>

class UWorld;
struct FHitResult;
struct FCollisionQueryParams;
enum class ECollisionChannel : uint8;

enum class EEndPlayReason : uint8 { Destroyed, LevelTransition, EndPlayInEditor, RemovedFromWorld, Quit };
namespace EEndPlayReasonNS { using Type = EEndPlayReason; }

struct FActorTickFunction
{
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bTickEvenWhenPaused = false;
	float TickInterval = 0.f; // seconds between ticks; 0 ticks every frame
};

class AActor : public UObject
{
	MULVO_CLASS(AActor, UObject)
public:
	AActor();

	UWorld* GetWorld() const { return Mundo; }
	virtual void BeginPlay() {}
	virtual void EndPlay(EEndPlayReason Motivo) { (void)Motivo; }
	virtual void Tick(float DeltaSeconds) { (void)DeltaSeconds; }
	// Once each time a moving pawn starts to overlap one of this actor's components.
	virtual void NotifyActorBeginOverlap(AActor* Otro) { (void)Otro; }

	FActorTickFunction PrimaryActorTick;
	void SetActorTickEnabled(bool bActivo) { bTickActivo = bActivo; }
	bool IsActorTickEnabled() const { return bTickActivo; }
	void SetActorTickInterval(float Intervalo) { PrimaryActorTick.TickInterval = Intervalo; }

	// Marks the actor; the world removes it at the end of the frame. Idempotent.
	bool Destroy();
	bool IsActorBeingDestroyed() const { return IsPendingKill(); }
	bool HasActorBegunPlay() const { return bEmpezado; }

	USceneComponent* GetRootComponent() const { return RootComponent; }
	void SetRootComponent(USceneComponent* C) { RootComponent = C; }
	// A component owned by this actor, created in its constructor.
	template <typename T> T* CreateDefaultSubobject(FName Nombre)
	{
		T* C = NewObject<T>(this, Nombre);
		AnotarComponente(C);
		return C;
	}
	void AnotarComponente(UActorComponent* C);
	void QuitarComponente(UActorComponent* C);
	// Many at once, in one pass over the components; the query index lets them go in the list's order.
	void QuitarComponentes(const TArray<UActorComponent*>& Lista, const std::unordered_set<const UActorComponent*>& Conjunto);
	const TArray<UActorComponent*>& GetComponents() const { return Componentes; }
	template <typename T> void GetComponents(TArray<T*>& Salida) const
	{
		Salida.Reset();
		for (UActorComponent* C : Componentes)
			if (T* X = Cast<T>(C)) Salida.Add(X);
	}
	template <typename T> T* FindComponentByClass() const
	{
		for (UActorComponent* C : Componentes)
			if (T* X = Cast<T>(C)) return X;
		return nullptr;
	}

	// Transform of the root component; the origin when there is none.
	FTransform GetActorTransform() const;
	// World bounds of the actor's drawable components: what they show with bNoColisionantes, else only
	// their collision geometry; invalid when none has any.
	FBox GetComponentsBoundingBox(bool bNoColisionantes = false) const;
	FVector GetActorLocation() const { return GetActorTransform().Translation; }
	FRotator GetActorRotation() const { return GetActorTransform().Rotator(); }
	FQuat GetActorQuat() const { return GetActorTransform().Rotation; }
	FVector GetActorScale3D() const { return GetActorTransform().Scale3D; }
	FVector GetActorForwardVector() const { return GetActorQuat().GetForwardVector(); }
	FVector GetActorRightVector() const { return GetActorQuat().GetRightVector(); }
	FVector GetActorUpVector() const { return GetActorQuat().GetUpVector(); }
	bool SetActorLocation(const FVector& V);
	bool SetActorRotation(const FRotator& R);
	bool SetActorLocationAndRotation(const FVector& V, const FRotator& R);
	void SetActorTransform(const FTransform& T);
	void SetActorScale3D(const FVector& S);
	// Moves the actor at once, as a jump and not a motion; TeleportSucceeded tells the actor it arrived.
	bool TeleportTo(const FVector& V, const FRotator& R)
	{
		if (!SetActorLocationAndRotation(V, R)) return false;
		TeleportSucceeded(false);
		return true;
	}
	virtual void TeleportSucceeded(bool bIsATest) { (void)bIsATest; }

	void SetActorHiddenInGame(bool bOculto) { bOcultoEnJuego = bOculto; }
	bool IsHidden() const { return bOcultoEnJuego; }
	void SetActorEnableCollision(bool bActiva) { bColision = bActiva; }
	bool GetActorEnableCollision() const { return bColision; }

	// The nearest blocking hit of the segment on this actor's components alone.
	bool ActorLineTraceSingle(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal, const FCollisionQueryParams& Params) const;

	TArray<FName> Tags;
	bool ActorHasTag(FName Tag) const { return Tags.Contains(Tag); }
	AActor* GetOwner() const { return Dueno; }
	void SetOwner(AActor* D) { Dueno = D; }

	// Called by the world.
	void IniciarEnMundo(UWorld* W, uint64 Orden = 0) { Mundo = W, OrdenEnElMundo = Orden; }
	uint64 GetOrdenEnElMundo() const { return OrdenEnElMundo; } // its place among the world's actors
	void EmpezarJuego();
	void TerminarJuego(EEndPlayReason Motivo);
	// Runs Tick when enabled and its interval has elapsed.
	void TickSiToca(float DeltaSeconds, bool bPausado);

protected:
	USceneComponent* RootComponent = nullptr;

private:
	UWorld* Mundo = nullptr;
	uint64 OrdenEnElMundo = 0;
	AActor* Dueno = nullptr;
	TArray<UActorComponent*> Componentes;
	bool bTickActivo = true;
	bool bEmpezado = false;
	bool bTerminado = false;
	bool bOcultoEnJuego = false;
	bool bColision = true;
	float AcumuladoDeTick = 0.f;
};

class AInfo : public AActor
{
	MULVO_CLASS(AInfo, AActor)
};
