// A running game with its HUD for benchmarks that draw the HUD on a recording canvas: the
// game's start-up registration, background work inline, the virtual clock at 0, the Slate
// application, the first-scene game mode, its player controller and the HUD (spawned when the
// controller has none), and a course for the controller to read.
#pragma once

#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoHudPrimeraEscena.h"
#include "Platform/Tasks.h"
#include "Platform/Time.h"
#include "Slate/Aplicacion.h"
#include "Vida/curso.h"
#include "arranque.h"

struct FHudDeBanco
{
	UWorld* Mundo = nullptr;
	AMulvoPlayerController* PC = nullptr;
	AMulvoHudPrimeraEscena* Hud = nullptr;
	UCanvas* Lienzo = NewObject<UCanvas>();
	mulvo::escena::Curso Curso;

	FHudDeBanco()
	{
		mulvo::arranque::RegistrarTodo();
		FLog::SilenciarSalida(true);
		FPoolDeTareas::Get().SetEnLinea(true);
		FRelojDePlataforma::UsarVirtual(0.0, 0.0);
		FSlateApplication::Create();
		Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
		PC = Cast<AMulvoPlayerController>(Mundo->GetFirstPlayerController());
		Hud = Cast<AMulvoHudPrimeraEscena>(PC->GetHUD());
		if (!Hud)
		{
			Hud = Mundo->SpawnActor<AMulvoHudPrimeraEscena>();
			Hud->SetOwningPlayerController(PC);
			PC->SetHUD(Hud);
		}
	}
	// Steps the world and draws the HUD until the world-preparation overlay is gone (14 s at most),
	// then hands the controller the course.
	void PasarLaPreparacion()
	{
		for (int32 I = 0; I < 140 && (I == 0 || Hud->PreparacionActiva()); ++I)
		{
			Mundo->Tick(0.1f);
			FRelojDePlataforma::AvanzarVirtual(0.1);
			Hud->DibujarFotograma(Lienzo);
		}
		PC->CursoActual = &Curso;
	}
	~FHudDeBanco()
	{
		Mundo->TerminarJuego();
		delete Mundo;
	}
};
