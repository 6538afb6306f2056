#pragma once
// The runner's main loop: the world, its frames and the console read from standard input.
#include "opciones.h"

#include <cstdio>

namespace mulvo::arranque
{
	// Runs the game headless until the input ends, --frames have run or the world asks to quit.
	// Returns the process exit status.
	int Ejecutar(const FOpciones& Opciones, std::FILE* Entrada);

	// Draws the loading screen that is showing at 1280 x 720 into a PNG; false (and a log line) when
	// none is showing or it cannot be drawn or written.
	bool CapturarPantallaDeCarga(const FString& Ruta);

	// Control bytes (other than tab) are shown as '?', so an odd line is reported like any other.
	std::string LimpiarLinea(std::string Linea);
}
