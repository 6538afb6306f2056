#include "Input/InyeccionDeEntrada.h"

#include "Framework/World.h"
#include "Input/EnhancedInputSubsystem.h"

namespace mulvo::entrada
{
	bool InyectarEntrada(UWorld* Mundo, const FEventoDeTecla& Evento)
	{
		if (!Mundo || !Evento.Tecla.IsValid()) return false;
		APlayerController* PC = Mundo->GetFirstPlayerController();
		UEnhancedInputLocalPlayerSubsystem* Entrada = PC ? ULocalPlayer::GetSubsystem<UEnhancedInputLocalPlayerSubsystem>(PC->GetLocalPlayer()) : nullptr;
		if (!Entrada) return false;
		switch (Evento.Evento)
		{
		case EEventoDeTecla::Pulsar: Entrada->FijarTecla(Evento.Tecla, true); break;
		case EEventoDeTecla::Soltar: Entrada->FijarTecla(Evento.Tecla, false); break;
		case EEventoDeTecla::Eje: Entrada->FijarEje(Evento.Tecla, Evento.Valor); break;
		}
		return true;
	}
}
