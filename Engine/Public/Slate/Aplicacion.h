#pragma once
// The Slate application: keyboard focus and the input pre-processors that see every
// key before the focused widget and the game. Fed by the window or by tests.
#include "Slate/Eventos.h"

class SWidget;
class FSlateApplication;

// Sees input ahead of the focused widget; returning true keeps it from going further.
class IInputProcessor
{
public:
	virtual ~IInputProcessor() = default;
	virtual void Tick(float DeltaTime, FSlateApplication& App) { (void)DeltaTime, (void)App; }
	virtual bool HandleKeyDownEvent(FSlateApplication& App, const FKeyEvent& Evento) { (void)App, (void)Evento; return false; }
	virtual bool HandleKeyUpEvent(FSlateApplication& App, const FKeyEvent& Evento) { (void)App, (void)Evento; return false; }
	virtual bool HandleAnalogInputEvent(FSlateApplication& App, const FAnalogInputEvent& Evento) { (void)App, (void)Evento; return false; }
	virtual bool HandleMouseMoveEvent(FSlateApplication& App, const FPointerEvent& Evento) { (void)App, (void)Evento; return false; }
	virtual const char* GetDebugName() const { return ""; }
};

class FSlateApplication
{
public:
	// Created by the runner (and by tests); absent in tools that have no interface.
	static void Create();
	static void Shutdown();
	static bool IsInitialized();
	static FSlateApplication& Get();

	void RegisterInputPreProcessor(TSharedPtr<IInputProcessor> Procesador);
	void UnregisterInputPreProcessor(const TSharedPtr<IInputProcessor>& Procesador);
	int32 NumPreprocesadores() const { return Preprocesadores.Num(); }

	void SetKeyboardFocus(const TSharedPtr<SWidget>& Widget, EFocusCause Causa = EFocusCause::SetDirectly);
	// The game viewport takes the keys again: no widget has the focus.
	void SetAllUserFocusToGameViewport(EFocusCause Causa = EFocusCause::SetDirectly);
	TSharedPtr<SWidget> GetKeyboardFocusedWidget() const { return Foco.lock(); }

	// A key press: the pre-processors in order, then the focused widget. False when nobody
	// took it, so the game sees it.
	bool ProcessKeyDownEvent(const FKeyEvent& Evento);
	// A pad axis or a mouse movement: only the pre-processors see them. True when one took it.
	bool ProcessAnalogInputEvent(const FAnalogInputEvent& Evento);
	bool ProcessMouseMoveEvent(const FPointerEvent& Evento);
	// A typed character goes to the focused widget.
	bool ProcessKeyCharEvent(const FCharacterEvent& Evento);

private:
	TArray<TSharedPtr<IInputProcessor>> Preprocesadores;
	TWeakPtr<SWidget> Foco;
};
