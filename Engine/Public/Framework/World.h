#pragma once
// UWorld: owns its actors, its timers and its clock, and runs the frame.
#include "Framework/GameFramework.h"
#include "Framework/TimerManager.h"

#include <memory>

class AGameModeBase;
class APlayerController;
class UGameViewportClient;
class FIndiceDeConsultas;
class UPrimitiveComponent;

struct FHitResult;
struct FCollisionQueryParams;
struct FCollisionShape;
enum class ECollisionChannel : uint8;

struct FActorSpawnParameters
{
	FName Name;
	AActor* Owner = nullptr;
	bool bAlwaysSpawn = true;
};

class UWorld : public UObject
{
	MULVO_CLASS(UWorld, UObject)
public:
	UWorld();
	~UWorld() override;

	// Spawns an actor of the class (which must derive from AActor); null on failure.
	AActor* SpawnActor(UClass* Clase, const FTransform& T = FTransform(), const FActorSpawnParameters& P = FActorSpawnParameters());
	template <typename T> T* SpawnActor(UClass* Clase, const FTransform& Tr = FTransform(), const FActorSpawnParameters& P = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Clase, Tr, P));
	}
	template <typename T> T* SpawnActor(const FTransform& Tr = FTransform(), const FActorSpawnParameters& P = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), Tr, P));
	}
	template <typename T> T* SpawnActor(const FVector& Pos, const FRotator& Rot, const FActorSpawnParameters& P = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), FTransform(Rot, Pos), P));
	}
	bool DestroyActor(AActor* A) { return A ? A->Destroy() : false; }

	const TArray<AActor*>& GetActors() const { return Actores; }
	template <typename T> TArray<T*> ActoresDeClase() const
	{
		TArray<T*> R;
		for (AActor* A : Actores)
			if (T* X = Cast<T>(A); X && !A->IsPendingKill()) R.Add(X);
		return R;
	}

	// The nearest blocking hit on the channel among every actor's components; false when nothing blocks.
	bool LineTraceSingleByChannel(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, ECollisionChannel Canal, const FCollisionQueryParams& Params) const;
	// The first blocking contact of the shape moved from Inicio to Fin; a shape that starts inside
	// something reports it at time 0 with bStartPenetrating and the way out as its normal (a box:
	// the way back along the move, its contact found to within a few per mille of the move).
	bool SweepSingleByChannel(FHitResult& Golpe, const FVector& Inicio, const FVector& Fin, const FQuat& Giro, ECollisionChannel Canal,
	                          const FCollisionShape& Forma, const FCollisionQueryParams& Params) const;
	// Whether the shape placed there overlaps anything that blocks the channel; Primero, when given,
	// receives the first component found overlapping (null when none).
	bool OverlapBlockingTestByChannel(const FVector& Posicion, const FQuat& Giro, ECollisionChannel Canal, const FCollisionShape& Forma,
	                                  const FCollisionQueryParams& Params, const UPrimitiveComponent** Primero = nullptr) const;
	// The queries above test only the components their grid of bounds puts near; off, they test
	// every actor's components (the same answers, slower: kept to check the index against).
	bool bUsarIndiceDeConsultas = true;
	FIndiceDeConsultas* GetIndiceDeConsultas() const { return Indice.get(); }

	AGameModeBase* GetAuthGameMode() const { return ModoDeJuego; }
	template <typename T> T* GetAuthGameMode() const { return Cast<T>(static_cast<UObject*>(ModoDeJuego)); }
	APlayerController* GetFirstPlayerController() const;
	void AnadirControlador(APlayerController* P) { Controladores.Add(P); }

	// Starts play: spawns the game mode of the class, runs InitGame, logs the player in
	// (controller, pawn at the chosen start, HUD) and begins play for every actor.
	bool IniciarJuego(UClass* ClaseDeModo, const FString& Mapa = "PrimeraEscena", const FString& Opciones = "");
	bool HasBegunPlay() const { return bEmpezado; }
	// Ends play for every actor (EndPlay with Quit) and destroys them.
	void TerminarJuego();

	// One frame: world time advances (unless paused), timers fire, actors tick (game mode first,
	// then the rest in spawn order), destroyed actors are removed.
	void Tick(float DeltaSeconds);

	FTimerManager& GetTimerManager() { return Temporizadores; }
	double GetTimeSeconds() const { return TiempoDelMundo; }
	double GetRealTimeSeconds() const { return RealTimeSeconds; }
	double GetUnpausedTimeSeconds() const { return RealTimeSeconds; }
	float GetDeltaSeconds() const { return DeltaDelFotograma; }
	uint64 NumeroDeFotograma() const { return Fotograma; }
	bool IsPaused() const { return bPausado; }
	void SetPause(bool bPausa) { bPausado = bPausa; }
	float TimeDilation = 1.f;

	// The viewport the game's widgets are shown in; every world has one, also headless.
	UGameViewportClient* GetGameViewport() const { return VistaDelJuego; }

	// Quit request (the runner ends the run after this frame).
	void PedirSalida() { bSalidaPedida = true; }
	bool SalidaPedida() const { return bSalidaPedida; }

	// Frees the destroyed actors now, unless the world is walking its actors (a tick or the start of play):
	// then they go when that walk ends, as always. For work that destroys many actors outside a frame.
	void RecogerDestruidos()
	{
		if (Recorridos == 0) QuitarDestruidos();
	}

private:
	void QuitarDestruidos();
	std::unique_ptr<FIndiceDeConsultas> Indice;
	uint64 SiguienteOrdenDeActor = 1;
	int32 Recorridos = 0; // walks over the actors under way
	TArray<AActor*> Actores;
	TArray<APlayerController*> Controladores;
	AGameModeBase* ModoDeJuego = nullptr;
	UGameViewportClient* VistaDelJuego = nullptr;
	FTimerManager Temporizadores;
	double TiempoDelMundo = 0.0;
	double RealTimeSeconds = 0.0;
	float DeltaDelFotograma = 0.f;
	uint64 Fotograma = 0;
	bool bPausado = false;
	bool bEmpezado = false;
	bool bSalidaPedida = false;
};
