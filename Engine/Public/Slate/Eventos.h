#pragma once
// Keys and the key events widgets and input pre-processors receive.
#include "CoreMinimal.h"

struct FKey
{
	FName Nombre;
	FKey() = default;
	explicit FKey(const char* N) : Nombre(N) {}
	FName GetFName() const { return Nombre; }
	friend bool operator==(const FKey& A, const FKey& B) { return A.Nombre == B.Nombre; }
};

// The keys the interface reads by name.
struct EKeys
{
	static const FKey F2, Tab, Escape, Enter, BackSpace, Up, Down, Left, Right, Delete, Home, End;
};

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
