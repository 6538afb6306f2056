#pragma once
// The list of the console's objects (mulvo.Comandos).
#include "Consola/MulvoComandos.h"

namespace mulvo::consola
{
	// Every console object named "mulvo." whose name holds the text (case ignored; all of them for an
	// empty text), in byte order: "mulvo.Hora: <first line of its help>", a variable with its value
	// ("mulvo.Nubes = 150: ..."); then a count, or why there is none.
	TArray<FString> LineasDeLaListaDeComandos(const FString& Filtro);

	std::span<const FFilaDeComando> ComandosDeLaLista(); // mulvo.Comandos
}
