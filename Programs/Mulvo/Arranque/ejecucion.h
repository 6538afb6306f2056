#pragma once
// The runner's main loop: the world, its frames and the console read from standard input.
#include "opciones.h"

#include <cstdio>
#include <string>

class UWorld;

namespace mulvo::arranque
{
	// What a second runner on a saved folder in use says, before it exits with status 3.
	inline constexpr const char* MensajeDeCarpetaEnUso = "La carpeta de partidas ya esta en uso por otra partida";

	struct FTiemposDeVentana;

	// Runs the game headless until the input ends, --frames have run or the world asks to quit.
	// Returns the process exit status. With a window, its frame times go to Tiempos when given.
	int Ejecutar(const FOpciones& Opciones, std::FILE* Entrada, FTiemposDeVentana* Tiempos = nullptr);

	// Draws the loading screen that is showing at 1280 x 720 into a PNG; false (and a log line) when
	// none is showing or it cannot be drawn or written.
	bool CapturarPantallaDeCarga(const FString& Ruta);

	// Control bytes (other than tab) are shown as '?', so an odd line is reported like any other.
	std::string LimpiarLinea(std::string Linea);

	// The pawn's report line after that many frames: position (cm), horizontal speed (cm/s),
	// control yaw (-180..180), movement mode and crouching. Empty without a pawn.
	std::string LineaDelPeon(const UWorld& Mundo, int64 Fotograma);
}
