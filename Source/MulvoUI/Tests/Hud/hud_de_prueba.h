#pragma once
// A started world with the game mode, the main scene's HUD on the player's controller,
// the Slate application and the console commands, on the virtual platform clock.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoHudPrimeraEscena.h"
#include "MulvoUIModule.h"
#include "MulvoWorldModule.h"
#include "Platform/Paths.h"
#include "Platform/Tasks.h"
#include "Platform/Time.h"
#include "Slate/Aplicacion.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

struct HudDePrueba
{
	UWorld* Mundo = nullptr;
	AMulvoPrimeraEscenaGameMode* Modo = nullptr;
	AMulvoPlayerController* PC = nullptr;
	AMulvoHudPrimeraEscena* Hud = nullptr;
	UCanvas* Lienzo = nullptr;

	HudDePrueba()
	{
		static const bool bRegistrado = [] {
			mulvo::RegistrarConsolaDeMulvoWorld();
			mulvo::RegistrarConsolaDeMulvoUI();
			return true;
		}();
		(void)bRegistrado;
		FPoolDeTareas::Get().SetEnLinea(true);
		FLog::SilenciarSalida(true);
		FRelojDePlataforma::UsarVirtual(100.0, 0.0);
		FSlateApplication::Create();
		// The new game autosaves: each world writes into a saved folder of its own, never into the user's.
		static int Mundos = 0;
		FPaths::SetProjectSavedDir(FString(testing::TempDir() + "mulvo_hud_" + std::to_string(getpid()) + "_" + std::to_string(++Mundos)));
		Mundo = NewObject<UWorld>();
		Mundo->IniciarJuego(AMulvoPrimeraEscenaGameMode::StaticClass());
		Modo = Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>();
		PC = Cast<AMulvoPlayerController>(Mundo->GetFirstPlayerController());
		// The HUD class is found by its path only once the interface module's types are registered.
		Hud = Mundo->SpawnActor<AMulvoHudPrimeraEscena>();
		Hud->SetOwningPlayerController(PC);
		PC->SetHUD(Hud);
		// The controller starts a new game in BeginPlay; these tests draw the HUD of a world with no course
		// unless they set one.
		Modo->CursoDeLaPartida.reset();
		Lienzo = NewObject<UCanvas>();
	}
	~HudDePrueba()
	{
		FPoolDeTareas::Get().EsperarTodas();
		Mundo->TerminarJuego();
		delete Mundo;
		FRelojDePlataforma::UsarReal();
	}
	// One frame of Segundos: the world ticks, the platform clock moves, the HUD draws.
	void Fotograma(double Segundos = 1.0 / 60.0)
	{
		Mundo->Tick(float(Segundos));
		FRelojDePlataforma::AvanzarVirtual(Segundos);
		Hud->DibujarFotograma(Lienzo);
	}
	// Runs frames until the preparation overlay has gone.
	void PasarPreparacion()
	{
		for (int32 I = 0; I < 14 * 10 && (I == 0 || Hud->PreparacionActiva()); ++I) Fotograma(0.1);
	}
	int32 Textos(const FString& T) const
	{
		int32 N = 0;
		for (const FLlamadaDeCanvas& L : Lienzo->Llamadas()) N += L.Tipo == FLlamadaDeCanvas::ETipo::Texto && L.Texto == T;
		return N;
	}
	const FLlamadaDeCanvas* Texto(const FString& T) const
	{
		// The second of a pair: the first is its shadow.
		const FLlamadaDeCanvas* R = nullptr;
		for (const FLlamadaDeCanvas& L : Lienzo->Llamadas())
			if (L.Tipo == FLlamadaDeCanvas::ETipo::Texto && L.Texto == T) R = &L;
		return R;
	}
};
