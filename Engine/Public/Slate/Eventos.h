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
