#pragma once
// Game mode, controllers, pawns and the player start.
#include "Framework/Actor.h"

class AHUD;
class APawn;
class APlayerController;

class AController : public AActor
{
	MULVO_CLASS(AController, AActor)
public:
	virtual void Possess(APawn* Peon);
	virtual void UnPossess();
	APawn* GetPawn() const { return Peon; }
	template <typename T> T* GetPawn() const;
	FRotator GetControlRotation() const { return RotacionDeControl; }
	virtual void SetControlRotation(const FRotator& R) { RotacionDeControl = R; }

protected:
	APawn* Peon = nullptr;
	FRotator RotacionDeControl;
};

class APlayerController : public AController
{
	MULVO_CLASS(APlayerController, AController)
public:
	APlayerController();
	virtual void PlayerTick(float DeltaTime) { (void)DeltaTime; }
	// Runs a console line as if typed; returns what it printed. With bWriteToLog the line and its output are logged.
	virtual FString ConsoleCommand(const FString& Linea, bool bWriteToLog = true);
	AHUD* GetHUD() const { return MyHUD; }
	void SetHUD(AHUD* H) { MyHUD = H; }
	void Tick(float DeltaSeconds) override;

protected:
	AHUD* MyHUD = nullptr;
};

class APawn : public AActor
{
	MULVO_CLASS(APawn, AActor)
public:
	AController* GetController() const { return Controlador; }
	virtual void PossessedBy(AController* C) { Controlador = C; }
	virtual void UnPossessed() { Controlador = nullptr; }
	virtual void NotifyControllerChanged() {}
	FRotator GetControlRotation() const { return Controlador ? Controlador->GetControlRotation() : FRotator(); }
	virtual FVector GetVelocity() const { return Velocidad; }
	FVector Velocidad;

private:
	AController* Controlador = nullptr;
};

template <typename T> T* AController::GetPawn() const { return Cast<T>(static_cast<UObject*>(Peon)); }

class ACharacter : public APawn
{
	MULVO_CLASS(ACharacter, APawn)
public:
	virtual void Jump() { bPulsadoSalto = true; }
	virtual void StopJumping() { bPulsadoSalto = false; }
	virtual void Crouch() { bIsCrouched = true; }
	virtual void UnCrouch() { bIsCrouched = false; }
	bool bIsCrouched = false;
	bool bPulsadoSalto = false;
};

class APlayerStart : public AActor
{
	MULVO_CLASS(APlayerStart, AActor)
public:
	APlayerStart();
};

class AGameModeBase : public AInfo
{
	MULVO_CLASS(AGameModeBase, AInfo)
public:
	AGameModeBase();
	virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
	// The player start to spawn at: the first APlayerStart of the world, or null.
	virtual AActor* ChoosePlayerStart(AController* Player);
	virtual AActor* ChoosePlayerStart_Implementation(AController* Player);

	UClass* HUDClass = nullptr;
	UClass* PlayerControllerClass = nullptr;
	UClass* DefaultPawnClass = nullptr;
};
