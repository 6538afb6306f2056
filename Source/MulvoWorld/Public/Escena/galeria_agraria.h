#pragma once
// The farm machinery gallery: every machine and implement of the tables in use in
// a year lined up in the world, kept in the game mode's CuerposDeGaleriaAgraria
// until the next gallery command, and the view that looks along the line.
#include "CoreMinimal.h"

class AMulvoPrimeraEscenaGameMode;

namespace mulvo::escena
{
	// Removes the gallery; from year 1 on lines up that year's machines 6 m left of the origin
	// and its implements 9 m right of it: 10 m into the nearest plot, else 20 m ahead of the player.
	void galeria_agraria(AMulvoPrimeraEscenaGameMode& Modo, int32 Ano);
	// Puts the player's view 22 m off the line (metres along it, degrees, metres up); false without a gallery.
	bool mirar_galeria_agraria(AMulvoPrimeraEscenaGameMode& Modo, double Distancia, double Angulo, double Altura);
}
