#pragma once
// Game mode, controllers, pawns and the player start.
#include "Framework/Actor.h"

class AHUD;
class APawn;
class APlayerController;
class UCapsuleComponent;
class UInputComponent;
class ULocalPlayer;
class UCharacterMovementComponent;
struct FHitResult;
enum EMovementMode : uint8;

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
	// The player's input is evaluated first (also while paused), then the player's own step (not while paused).
	void Tick(float DeltaSeconds) override;

	// A local player's controller makes the pawn's input component when it possesses it.
	void Possess(APawn* NuevoPeon) override;
	void UnPossess() override;
	void SetPlayer(ULocalPlayer* Jugador) { Player = Jugador; }
	ULocalPlayer* GetLocalPlayer() const { return Player; }
	bool IsLocalController() const { return Player != nullptr; }
	// Look input turns the control rotation at once; pitch is held within +-89 degrees.
	void AddYawInput(float Valor);
	void AddPitchInput(float Valor);
	float InputYawScale = 2.5f;
	float InputPitchScale = -2.5f;


	// Cursor and input routing: the cursor flag, whether the interface takes input
	// besides the game, and look and move input that the pawn ignores (move input is
	// stacked: every ignore needs its release).
	bool bShowMouseCursor = false;
	enum class EModoDeEntrada : uint8 { SoloJuego, JuegoEInterfaz };
	EModoDeEntrada ModoDeEntrada = EModoDeEntrada::SoloJuego;
	void SetInputModeGameOnly() { ModoDeEntrada = EModoDeEntrada::SoloJuego; }
	void SetInputModeGameAndUI() { ModoDeEntrada = EModoDeEntrada::JuegoEInterfaz; }
	void SetIgnoreLookInput(bool bIgnorar) { bIgnorarMirada = bIgnorar; }
	void ResetIgnoreLookInput() { bIgnorarMirada = false; }
	bool IsLookInputIgnored() const { return bIgnorarMirada; }
	void SetIgnoreMoveInput(bool bIgnorar) { IgnorarMovimiento = bIgnorar ? IgnorarMovimiento + 1 : (IgnorarMovimiento > 0 ? IgnorarMovimiento - 1 : 0); }
	void ResetIgnoreMoveInput() { IgnorarMovimiento = 0; }
	bool IsMoveInputIgnored() const { return IgnorarMovimiento > 0; }

	// Pad vibration: an effect of one intensity (0-1) for so many seconds on the chosen motors; effects
	// add up to 1 on a motor and run down in Tick (also while paused: a pad does not wait for the game).
	enum EMotorDeVibracion : uint8 { IzquierdoGrande, IzquierdoPequeno, DerechoGrande, DerechoPequeno, NumMotores };
	void PlayDynamicForceFeedback(float Intensidad, float Duracion, bool bIzquierdoGrande, bool bIzquierdoPequeno, bool bDerechoGrande,
	                              bool bDerechoPequeno);
	// What a motor is driven at now, 0-1.
	float FuerzaDeVibracion(EMotorDeVibracion Motor) const;
	int32 VibracionesActivas() const { return Vibraciones.Num(); }

protected:
	AHUD* MyHUD = nullptr;
	ULocalPlayer* Player = nullptr;
	bool bIgnorarMirada = false;
	int32 IgnorarMovimiento = 0;
	struct FVibracion { float Intensidad = 0.f, Queda = 0.f; bool Motores[NumMotores] = {}; };
	TArray<FVibracion> Vibraciones;
};

class APawn : public AActor
{
	MULVO_CLASS(APawn, AActor)
public:
	AController* GetController() const { return Controlador; }
	virtual void PossessedBy(AController* C) { Controlador = C; }
	virtual void UnPossessed() { Controlador = nullptr; }
	virtual void NotifyControllerChanged() {}
	// Called with the input component a local player's controller made on possessing the pawn.
	virtual void SetupPlayerInputComponent(UInputComponent* Entrada) { (void)Entrada; }
	UInputComponent* InputComponent = nullptr;
	void AddControllerYawInput(float Valor);
	void AddControllerPitchInput(float Valor);
	FRotator GetControlRotation() const { return Controlador ? Controlador->GetControlRotation() : FRotator(); }
	virtual FVector GetVelocity() const { return Velocidad; }
	FVector Velocidad;

	// Movement asked for this frame (a world direction times a scale), summed until the movement takes it.
	void AddMovementInput(const FVector& Direccion, float Escala = 1.f, bool bForzar = false);
	FVector GetPendingMovementInputVector() const { return EntradaPendiente; }
	FVector ConsumeMovementInputVector();
	float BaseEyeHeight = 64.f;
	bool bUseControllerRotationPitch = false;
	bool bUseControllerRotationYaw = true;
	bool bUseControllerRotationRoll = false;

private:
	AController* Controlador = nullptr;
	FVector EntradaPendiente;
};

template <typename T> T* AController::GetPawn() const { return Cast<T>(static_cast<UObject*>(Peon)); }

class ACharacter : public APawn
{
	MULVO_CLASS(ACharacter, APawn)
public:
	ACharacter();
	UCapsuleComponent* GetCapsuleComponent() const { return Capsula; }
	UCharacterMovementComponent* GetCharacterMovement() const { return Movimiento; }
	// Turns with the controller's yaw, then moves.
	void Tick(float DeltaSeconds) override;
	FVector GetVelocity() const override;

	virtual void Jump() { bPressedJump = true; }
	virtual void StopJumping() { bPressedJump = false; }
	bool CanJump() const;
	virtual void Crouch(bool bSimulacionDeCliente = false);
	virtual void UnCrouch(bool bSimulacionDeCliente = false);
	// Called by the movement after the capsule has shrunk or grown by HalfHeightAdjust.
	virtual void OnStartCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust) { (void)HalfHeightAdjust, (void)ScaledHalfHeightAdjust; }
	virtual void OnEndCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust) { (void)HalfHeightAdjust, (void)ScaledHalfHeightAdjust; }
	// A fall ends on a floor (called before the movement turns to walking).
	virtual void Landed(const FHitResult& Hit) { (void)Hit; }
	virtual void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode = 0) { (void)PrevMovementMode, (void)PreviousCustomMode; }

	float CrouchedEyeHeight = 32.f;
	bool bIsCrouched = false;
	bool bPressedJump = false;

protected:
	UCapsuleComponent* Capsula = nullptr;
	UCharacterMovementComponent* Movimiento = nullptr;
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
