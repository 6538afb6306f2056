// A running game for benchmarks of the controller and the household: the game's start-up
// registration, background work run inline, the first-scene game mode and its player
// controller, ten frames stepped so the start has settled.
#pragma once

#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Platform/Tasks.h"
#include "arranque.h"

struct FPartidaDeBanco
{
	UWorld* Mundo = nullptr;
	AMulvoPrimeraEscenaGameMode* Modo = nullptr;
	AMulvoPlayerController* PC = nullptr;
	FPartidaDeBanco()
	{
		mulvo::arranque::RegistrarTodo();
		FLog::SilenciarSalida(true);
		FPoolDeTareas::Get().SetEnLinea(true);
		Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
		Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
		PC = Cast<AMulvoPlayerController>(Mundo->GetFirstPlayerController());
		for (int32 I = 0; I < 10; ++I) Mundo->Tick(1.f / 60.f);
	}
	~FPartidaDeBanco()
	{
		Mundo->TerminarJuego();
		delete Mundo;
	}
};
