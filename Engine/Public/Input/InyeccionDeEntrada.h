#pragma once
// The one door for device input: a window's keyboard, mouse and pad, and the runner's injected
// keys, all reach the first local player's enhanced input through these calls.
#include "Core/Math.h"
#include "Input/Keys.h"

class UWorld;

enum class EEventoDeTecla : uint8 { Pulsar, Soltar, Eje };

struct FEventoDeTecla
{
	FEventoDeTecla() = default;
	FEventoDeTecla(const FKey& Tecla, EEventoDeTecla Evento, const FVector& Valor = FVector()) : Tecla(Tecla), Evento(Evento), Valor(Valor) {}
	FKey Tecla;
	EEventoDeTecla Evento = EEventoDeTecla::Pulsar;
	FVector Valor; // for Eje: raw device axes (x, or x and y)
	// A mouse button pressed with the cursor at a point of the viewport (pixels from the top-left).
	bool bEnPunto = false;
	FVector2D Punto;
};

namespace mulvo::entrada
{
	// False when the world has no local player to receive it or the key is not an engine key.
	// A mouse button pressed at a point is a click there first: on the viewport's widgets (a
	// button under it takes it whole), then, while the player's controller shows the cursor, on
	// the HUD's hit boxes; then it goes on as a key.
	bool InyectarEntrada(UWorld* Mundo, const FEventoDeTecla& Evento);
	// The cursor now at that point of the viewport: the HUD's hit boxes under it, while the
	// player's controller shows the cursor.
	void MoverCursor(UWorld* Mundo, const FVector2D& Punto);
}
