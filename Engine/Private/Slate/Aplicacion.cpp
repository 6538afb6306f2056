/*
 * Routes input through one application object, made on first use. Pre-processors are asked in the
 * order they were registered, and the first to return true ends the event. Key presses then fall
 * to the focused widget, characters go to it alone, and analog and mouse-move events stop at the
 * pre-processors.
 */
#include "Slate/Aplicacion.h"

#include "Slate/Widgets.h"

#include <memory>


namespace
{
	std::unique_ptr<FSlateApplication>& Aplicacion()
	{
		static std::unique_ptr<FSlateApplication> A;
		return A;
	}
}

void FSlateApplication::Create()
{
	if (!Aplicacion()) Aplicacion() = std::make_unique<FSlateApplication>();
}

void FSlateApplication::Shutdown() { Aplicacion().reset(); }

bool FSlateApplication::IsInitialized() { return bool(Aplicacion()); }

FSlateApplication& FSlateApplication::Get()
{
	// After Shutdown this builds a new application, without the pre-processors registered in the
	// old one.
	Create();
	return *Aplicacion();
}

void FSlateApplication::RegisterInputPreProcessor(TSharedPtr<IInputProcessor> Procesador)
{
	// Null and repeats are dropped, so the walks below can call each entry unchecked.
	if (Procesador && !Preprocesadores.Contains(Procesador)) Preprocesadores.Add(std::move(Procesador));
}

void FSlateApplication::UnregisterInputPreProcessor(const TSharedPtr<IInputProcessor>& Procesador) { Preprocesadores.Remove(Procesador); }

void FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& Widget, EFocusCause)
{
	// Null or a widget that takes no keyboard focus clears the focus rather than leaving the
	// previous one.
	Foco = Widget && Widget->SupportsKeyboardFocus() ? Widget : TSharedPtr<SWidget>();
}

void FSlateApplication::SetAllUserFocusToGameViewport(EFocusCause) { Foco.reset(); }

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& Evento)
{
	// A handler may register or remove pre-processors: walk a copy.
	for (const TSharedPtr<IInputProcessor>& P : TArray<TSharedPtr<IInputProcessor>>(Preprocesadores))
		if (P->HandleKeyDownEvent(*this, Evento)) return true;
	// The focus does not keep its widget alive: once that is destroyed, lock gives null and the
	// key goes unhandled.
	if (TSharedPtr<SWidget> W = Foco.lock()) return W->OnKeyDown(Evento).IsEventHandled();
	return false;
}

bool FSlateApplication::ProcessAnalogInputEvent(const FAnalogInputEvent& Evento)
{
	for (const TSharedPtr<IInputProcessor>& P : TArray<TSharedPtr<IInputProcessor>>(Preprocesadores))
		if (P->HandleAnalogInputEvent(*this, Evento)) return true;
	return false;
}

bool FSlateApplication::ProcessMouseMoveEvent(const FPointerEvent& Evento)
{
	for (const TSharedPtr<IInputProcessor>& P : TArray<TSharedPtr<IInputProcessor>>(Preprocesadores))
		if (P->HandleMouseMoveEvent(*this, Evento)) return true;
	return false;
}

bool FSlateApplication::ProcessKeyCharEvent(const FCharacterEvent& Evento)
{
	if (TSharedPtr<SWidget> W = Foco.lock()) return W->OnKeyChar(Evento).IsEventHandled();
	return false;
}
