#pragma once
// The one door for device input: a window's keyboard, mouse and pad, and the runner's injected
// keys, all reach the first local player's enhanced input through these calls.
#include "Core/Math.h"
#include "Input/Keys.h"

class UWorld;

enum class EEventoDeTecla : uint8 { Pulsar, Soltar, Eje };

struct FEventoDeTecla
{
	FKey Tecla;
	EEventoDeTecla Evento = EEventoDeTecla::Pulsar;
	FVector Valor; // for Eje: raw device axes (x, or x and y)
};

namespace mulvo::entrada
{
	// False when the world has no local player to receive it or the key is not an engine key.
	bool InyectarEntrada(UWorld* Mundo, const FEventoDeTecla& Evento);
}
