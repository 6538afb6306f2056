/*
 * Ties controllers to pawns, passes frame input to the possessed pawn and picks where a player
 * starts. Possess and UnPossess keep both ends of the link in step, and the player's versions wrap
 * them to create and free the pawn's input component. Each APlayerController::Tick evaluates the
 * local player's input, ages the vibrations and then runs PlayerTick unless the world is paused.
 * Look input takes the way back, from the pawn to its controller's control rotation.
 */
#include "Framework/GameFramework.h"
#include "Console/ConsoleManager.h"
#include "Framework/Canvas.h"
#include "Framework/World.h"
#include "Input/EnhancedInputSubsystem.h"

#include <algorithm>

IMPLEMENT_MULVO_CLASS(AController, "Controller")
IMPLEMENT_MULVO_CLASS(APlayerController, "PlayerController")
IMPLEMENT_MULVO_CLASS(APawn, "Pawn")
IMPLEMENT_MULVO_CLASS(ACharacter, "Character")
IMPLEMENT_MULVO_CLASS(APlayerStart, "PlayerStart")
IMPLEMENT_MULVO_CLASS(AGameModeBase, "GameModeBase")

void AController::Possess(APawn* NuevoPeon)
{
	if (Peon == NuevoPeon) return;
	UnPossess();
	Peon = NuevoPeon;
	if (Peon)
	{
		// A pawn still held by another controller is released by that one first, so the two never
		// both keep it in Peon.
		if (AController* Anterior = Peon->GetController(); Anterior && Anterior != this) Anterior->UnPossess();
		Peon->PossessedBy(this);
		Peon->NotifyControllerChanged();
	}
}

void AController::UnPossess()
{
	if (!Peon) return;
	APawn* P = Peon;
	// Cleared before the pawn is told, so a nested UnPossess from its callbacks returns at once.
	Peon = nullptr;
	P->UnPossessed();
	P->NotifyControllerChanged();
}

APlayerController::APlayerController()
{
	PrimaryActorTick.bCanEverTick = true;
	// Input must still be evaluated in pause for actions with bTriggerWhenPaused; Tick itself
	// holds PlayerTick back.
	PrimaryActorTick.bTickEvenWhenPaused = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>("Raiz");
}

void APlayerController::Tick(float DeltaSeconds)
{
	const bool bPausado = GetWorld() && GetWorld()->IsPaused();
	if (UEnhancedInputLocalPlayerSubsystem* Entrada = ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(Player))
	{
		TArray<UEnhancedInputComponent*> Componentes;
		if (Peon)
			if (UEnhancedInputComponent* C = Cast<UEnhancedInputComponent>(Peon->InputComponent)) Componentes.Add(C);
		Entrada->Evaluar(DeltaSeconds, bPausado, Componentes);
	}
	// Backwards, so RemoveAt does not shift entries still to be visited.
	for (int32 I = Vibraciones.Num() - 1; I >= 0; --I)
		if ((Vibraciones[I].Queda -= DeltaSeconds) <= 0.f) Vibraciones.RemoveAt(I);
	if (!bPausado) PlayerTick(DeltaSeconds);
}

void APlayerController::PlayDynamicForceFeedback(float Intensidad, float Duracion, bool bIzquierdoGrande, bool bIzquierdoPequeno,
                                                 bool bDerechoGrande, bool bDerechoPequeno)
{
	// Written as negated comparisons so that a NaN is turned away along with zero and negatives.
	if (!(Intensidad > 0.f) || !(Duracion > 0.f)) return;
	FVibracion V;
	V.Intensidad = std::min(Intensidad, 1.f);
	V.Queda = Duracion;
	const bool M[NumMotores] = {bIzquierdoGrande, bIzquierdoPequeno, bDerechoGrande, bDerechoPequeno};
	for (int32 I = 0; I < NumMotores; ++I) V.Motores[I] = M[I];
	Vibraciones.Add(V);
}

float APlayerController::FuerzaDeVibracion(EMotorDeVibracion Motor) const
{
	float F = 0.f;
	// Vibrations on the same motor add up to a ceiling of 1: 0.7 and 0.6 give 1, not 1.3.
	for (const FVibracion& V : Vibraciones)
		if (Motor < NumMotores && V.Motores[Motor]) F += V.Intensidad;
	return std::min(F, 1.f);
}

void APlayerController::Possess(APawn* NuevoPeon)
{
	AController::Possess(NuevoPeon);
	// Only a controller with a local player makes the component, so SetPlayer has to come before
	// Possess, as in UWorld::IniciarJuego.
	if (Peon && Player && !Peon->InputComponent)
	{
		Peon->InputComponent = NewObject<UEnhancedInputComponent>(Peon, "PawnInputComponent0");
		Peon->SetupPlayerInputComponent(Peon->InputComponent);
	}
}

void APlayerController::UnPossess()
{
	// Done before the base call, which sets Peon to null. A component whose outer is not the pawn
	// is unhooked but not freed here.
	if (Peon && Peon->InputComponent)
	{
		UInputComponent* C = Peon->InputComponent;
		Peon->InputComponent = nullptr;
		if (C->GetOuter() == Peon) Peon->LiberarHijo(C);
	}
	AController::UnPossess();
}

void APlayerController::AddYawInput(float Valor)
{
	FRotator R = GetControlRotation();
	R.Yaw += double(Valor) * InputYawScale;
	SetControlRotation(R);
}

void APlayerController::AddPitchInput(float Valor)
{
	FRotator R = GetControlRotation();
	double P = R.Pitch;
	// Brings angles above 180 to their negative form before clamping: 350 becomes -10, where
	// otherwise it would clamp to 89.
	if (P > 180.0) P -= 360.0;
	R.Pitch = std::clamp(P + double(Valor) * InputPitchScale, -89.0, 89.0);
	SetControlRotation(R);
}

void APawn::AddControllerYawInput(float Valor)
{
	if (Valor == 0.f) return;
	if (APlayerController* PC = Cast<APlayerController>(GetController())) PC->AddYawInput(Valor);
}

void APawn::AddControllerPitchInput(float Valor)
{
	if (Valor == 0.f) return;
	if (APlayerController* PC = Cast<APlayerController>(GetController())) PC->AddPitchInput(Valor);
}

FString APlayerController::ConsoleCommand(const FString& Linea, bool bWriteToLog)
{
	FStringOutputDevice Salida;
	const bool bReconocido = IConsoleManager::Get().ProcessUserConsoleInput(*Linea, Salida, GetWorld());
	// The unknown-command message joins the output, so the caller gets it even without logging.
	if (!bReconocido) Salida.Log(MensajeDeComandoDesconocido(Linea));
	if (bWriteToLog)
	{
		UE_LOG(LogTemp, Log, "Comando: %s", *Linea);
		FString Texto = Salida.Texto.TrimEnd();
		if (!Texto.IsEmpty()) UE_LOG(LogTemp, Log, "%s", *Texto);
	}
	return Salida.Texto;
}

APlayerStart::APlayerStart() { RootComponent = CreateDefaultSubobject<USceneComponent>("Raiz"); }

AGameModeBase::AGameModeBase()
{
	PrimaryActorTick.bCanEverTick = true;
	PlayerControllerClass = APlayerController::StaticClass();
	DefaultPawnClass = APawn::StaticClass();
	HUDClass = AHUD::StaticClass();
}

void AGameModeBase::InitGame(const FString&, const FString&, FString&) {}

AActor* AGameModeBase::ChoosePlayerStart(AController* Player) { return ChoosePlayerStart_Implementation(Player); }

AActor* AGameModeBase::ChoosePlayerStart_Implementation(AController*)
{
	UWorld* W = GetWorld();
	if (!W) return nullptr;
	TArray<APlayerStart*> Inicios = W->ActoresDeClase<APlayerStart>();
	// With no start in the world this gives null, and UWorld::IniciarJuego then uses a default
	// transform.
	return Inicios.IsEmpty() ? nullptr : Inicios[0];
}
