#pragma once
// The console box's history and how it runs a typed line and words the result.
#include "CoreMinimal.h"

#include <string>
#include <vector>

class UWorld;

struct HistorialDeTrucos
{
	static constexpr size_t Maximo = 50;
	std::vector<std::string> Entradas; // oldest first
	size_t Cursor = 0;                 // Entradas.size() means below the newest

	// Blank lines add nothing; a line equal to the newest is not repeated; the oldest goes past 50.
	void Anadir(const std::string& Linea);
};

struct FResultadoDeTrucos
{
	bool bEjecutado = false;  // the line was not blank
	bool bReconocido = false; // the console manager knew it
	FString Mensaje;          // "Hecho: ..." or "No existe el comando: ...", then what the command printed
};

namespace mulvo::ui
{
	// Engine text as the UTF-8 the history and the suggestions keep.
	inline std::string a_utf8(const FString& Texto) { return Texto.Utf8(); }

	// Runs a line as the console box does: trimmed, added to the history, run through the console
	// manager with the world. What the command printed follows the message; MaximoDeSalida > 0
	// keeps only that many of its last characters, whole ones (the box shows 600), 0 keeps everything.
	FResultadoDeTrucos EjecutarLinea(const FString& Texto, UWorld* Mundo, HistorialDeTrucos& Historial, int32 MaximoDeSalida);
}
