#pragma once
// Console commands are declared in one table per subsystem: a row is a name, a
// help text, a handler shape and the handler. Adding a command is adding a row.
#include "CoreMinimal.h"

#include <span>

class UWorld;

namespace mulvo::consola
{
	enum class EFormaDeComando : uint8
	{
		MundoYArgumentos, // the argument list and the world
		Mundo,            // the world only: words after the name are ignored
		Argumentos,       // the argument list only
	};

	using FManejadorDeComando = void (*)(const TArray<FString>& Args, UWorld* Mundo);

	struct FFilaDeComando
	{
		const char* Nombre;
		const char* Ayuda;
		EFormaDeComando Forma;
		FManejadorDeComando Manejador;
	};

	// Registers every row with the console manager, in order.
	void RegistrarTabla(std::span<const FFilaDeComando> Tabla);

	// The world module's tables, in registration order.
	std::span<const FFilaDeComando> ComandosDeConsola(); // commands of the console layer itself (mulvo.Despues)

	// mulvo.Despues: runs a command line after a delay in seconds, through the first player controller.
	void Despues(const TArray<FString>& Args, UWorld* Mundo);
}
