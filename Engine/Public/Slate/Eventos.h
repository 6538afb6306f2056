#pragma once
// Keys and the key events widgets and input pre-processors receive.
#include "CoreMinimal.h"
#include "Input/Keys.h"

class FKeyEvent
{
public:
	FKeyEvent() = default;
	FKeyEvent(const FKey& Tecla, bool bRepeticion = false) : Tecla(Tecla), bRepeticion(bRepeticion) {}
	const FKey& GetKey() const { return Tecla; }
	bool IsRepeat() const { return bRepeticion; }

private:
	FKey Tecla;
	bool bRepeticion = false;
};

// A pad axis moved (the larger of a stick's two values).
class FAnalogInputEvent
{
public:
	FAnalogInputEvent(const FKey& Tecla, float Valor) : Tecla(Tecla), Valor(Valor) {}
	const FKey& GetKey() const { return Tecla; }
	float GetAnalogValue() const { return Valor; }

private:
	FKey Tecla;
	float Valor;
};

// The mouse: moved by that many pixels since the last event, or a button pressed with the
// cursor at a point of the viewport (pixels from its top-left corner).
class FPointerEvent
{
public:
	explicit FPointerEvent(const FVector2D& Delta) : Delta(Delta) {}
	FPointerEvent(const FVector2D& Posicion, const FKey& Boton) : Posicion(Posicion), Boton(Boton) {}
	const FVector2D& GetCursorDelta() const { return Delta; }
	const FVector2D& GetScreenSpacePosition() const { return Posicion; }
	const FKey& GetEffectingButton() const { return Boton; }

private:
	FVector2D Delta{0, 0};
	FVector2D Posicion{0, 0};
	FKey Boton;
};

// One typed character (a code point).
class FCharacterEvent
{
public:
	explicit FCharacterEvent(uint32 Codigo) : Codigo(Codigo) {}
	uint32 GetCharacter() const { return Codigo; }

private:
	uint32 Codigo;
};

class FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }
	bool IsEventHandled() const { return bManejado; }

private:
	explicit FReply(bool B) : bManejado(B) {}
	bool bManejado;
};

enum class EFocusCause : uint8 { Mouse, Navigation, SetDirectly, Cleared, OtherWidgetLostFocus, WindowActivate };
