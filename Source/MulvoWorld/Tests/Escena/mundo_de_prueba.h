#pragma once
// A world started with the game mode, its background builds run inline.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Platform/Tasks.h"

struct MundoDePrueba
{
	UWorld* Mundo = nullptr;
	AMulvoPrimeraEscenaGameMode* Modo = nullptr;

	explicit MundoDePrueba(bool bEnLinea = true)
	{
		FPoolDeTareas::Get().SetEnLinea(bEnLinea);
		FLog::SilenciarSalida(true);
		Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
		Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
	}
	~MundoDePrueba()
	{
		FPoolDeTareas::Get().EsperarTodas();
		Mundo->TerminarJuego();
		delete Mundo;
	}
	APawn* Peon() const { return Mundo->GetFirstPlayerController()->GetPawn(); }
	FMulvoGlobalCoord PosicionDelPeon() const { return FMulvoGlobalCoord::DesdeVectorLocal(Peon()->GetActorLocation(), Modo->Origen); }
	// The pawn is carried at that velocity by the test, as a vehicle carries it: its own movement stands still.
	void PonerVelocidad(const FVector& V) const
	{
		UCharacterMovementComponent* M = Cast<ACharacter>(Peon())->GetCharacterMovement();
		M->SetMovementMode(V.IsNearlyZero() ? MOVE_Walking : MOVE_None);
		M->Velocity = V;
	}
	// Places the pawn at a global position and runs one streaming pass there.
	void Pasada(const FMulvoGlobalCoord& P, int64 Vx = 0, int64 Vy = 0)
	{
		Peon()->SetActorLocation(P.AVectorLocal(Modo->Origen));
		Modo->ActualizarCeldasAlrededor(P, Vx, Vy, Peon());
	}
};
