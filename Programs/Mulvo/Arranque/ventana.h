#pragma once
// The runner's window: opening it for --ventana, what its input does, and how the frames went.
#include "CoreMinimal.h"

#include <memory>

class FVentana;
class UWorld;
struct FEventoDeEntrada;

namespace mulvo::arranque
{
	// The window of --ventana with its context handed to the renderer; null with the one-line
	// message (already printed) when there is no display to open it on.
	std::unique_ptr<FVentana> AbrirVentanaDeJuego(int32 Ancho, int32 Alto);

	// Where one input event of the window goes: into the game's input through the one door the
	// injected keys use, text to the interface. Presses and releases are also written to the log
	// ("[MulvoVentana] W pulsada"); mouse motion is summed for the end line.
	void EntregarEventoDeEntrada(UWorld& Mundo, const FEventoDeEntrada& Evento);

	// The fixed steps to run for a drawn frame after Delta seconds of real time. The time not yet
	// stepped is carried in Acumulado; what the cap of Maximo steps leaves over a whole step is
	// dropped (and counted in Perdidos), so a slow machine slows the game down instead of
	// spending ever longer catching up.
	int32 PasosDelFotograma(double& Acumulado, double Delta, double Paso, int32 Maximo, int64& Perdidos);

	// Frame times of the window run, for the line written when it ends.
	struct FTiemposDeVentana
	{
		int64 Dibujados = 0, Pasos = 0, Perdidos = 0; // drawn frames, simulation steps, steps dropped by the cap
		double MsTotal = 0, MsMaximo = 0;
		void Anotar(double Ms) { ++Dibujados; MsTotal += Ms; if (Ms > MsMaximo) MsMaximo = Ms; }
	};
	void InformarDeLaVentana(const FVentana& Ventana, const FTiemposDeVentana& T);
}
