/*
 * Delivers a key event to the world's first player. A press with a position is offered to the
 * viewport, then any press to Slate, and what neither takes is stored in the enhanced input
 * subsystem. True means that something received the event, not that the game did.
 */
#include "Input/InyeccionDeEntrada.h"

#include "Framework/Canvas.h"
#include "Framework/GameViewportClient.h"
#include "Framework/World.h"
#include "Input/EnhancedInputSubsystem.h"
#include "Slate/Aplicacion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::entrada
{
	bool InyectarEntrada(UWorld* Mundo, const FEventoDeTecla& Evento)
	{
		if (!Mundo || !Evento.Tecla.IsValid()) return false;
		APlayerController* PC = Mundo->GetFirstPlayerController();
		UEnhancedInputLocalPlayerSubsystem* Entrada = PC ? ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PC->GetLocalPlayer()) : nullptr;
		if (!Entrada) return false;
		if (Evento.Evento == EEventoDeTecla::Pulsar && Evento.bEnPunto)
		{
			UGameViewportClient* Vista = Mundo->GetGameViewport();
			if (Vista && Vista->PulsarEn(FPointerEvent(Evento.Punto, Evento.Tecla))) return true;
			AHUD* Hud = PC->GetHUD();
			if (Hud && PC->bShowMouseCursor && Evento.Tecla == FKey("LeftMouseButton"))
			{
				// The cursor moves first because Clic takes no position. The HUD does not consume
				// the press, which goes on to Slate and the game.
				Hud->MoverCursor(Evento.Punto);
				Hud->Clic();
			}
		}
		// The interface (an open console box, its pre-processors) sees a key first; a key it
		// takes never reaches the game.
		if (Evento.Evento == EEventoDeTecla::Pulsar && FSlateApplication::IsInitialized() &&
		    FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(Evento.Tecla)))
			return true;
		// Axes are watched too (which device is in use), never taken from the game.
		if (Evento.Evento == EEventoDeTecla::Eje && FSlateApplication::IsInitialized())
		{
			// Axes other than the mouse's are reported by their larger absolute component: (-0.8,
			// 0.3) becomes 0.8.
			if (Evento.Tecla.IsMouseAxis()) FSlateApplication::Get().ProcessMouseMoveEvent(FPointerEvent(FVector2D(Evento.Valor.X, Evento.Valor.Y)));
			else FSlateApplication::Get().ProcessAnalogInputEvent(FAnalogInputEvent(Evento.Tecla, float(std::max(std::abs(Evento.Valor.X), std::abs(Evento.Valor.Y)))));
		}
		switch (Evento.Evento)
		{
		case EEventoDeTecla::Pulsar: Entrada->FijarTecla(Evento.Tecla, true); break;
		// A release skips the interface, so a key held down when a console box opens does not stay
		// pressed in the game.
		case EEventoDeTecla::Soltar: Entrada->FijarTecla(Evento.Tecla, false); break;
		case EEventoDeTecla::Eje: Entrada->FijarEje(Evento.Tecla, Evento.Valor); break;
		}
		return true;
	}

	void MoverCursor(UWorld* Mundo, const FVector2D& Punto)
	{
		APlayerController* PC = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
		AHUD* Hud = PC ? PC->GetHUD() : nullptr;
		if (Hud && PC->bShowMouseCursor) Hud->MoverCursor(Punto);
	}
}
