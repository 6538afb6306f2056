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
	// The towns of the zones within 150 km of the home village, as if the player had visited them
	// (39 at most, 40 with the home village); false without a home village.
	bool VisitarLosMunicipiosDeAlrededor()
	{
		if (!Modo->AldeaDelJugador) return false;
		for (const mulvo::escena::Municipio& M : Modo->MunicipiosCerca(Modo->AldeaDelJugador->X, Modo->AldeaDelJugador->Y, 150))
			if (PC->MunicipiosVisitados.Num() < 39) PC->MunicipiosVisitados.Add({M.ZonaX, M.ZonaY, 0, 1});
		return true;
	}
	~FPartidaDeBanco()
	{
		Mundo->TerminarJuego();
		delete Mundo;
	}
};
