#pragma once
// The console commands of the street and roadside dressing: their table, and
// the readings of mulvo.MirarPieza kept apart so they can be checked alone.
#include "Consola/MulvoComandos.h"
#include "RedVial/vistas_de_piezas.h"

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDeUrbanismo();

	// The piece kind a word names, without regard to case; any other word is the guardrail (1).
	mulvo::escena::TipoDePieza TipoDePiezaPorPalabra(const FString& Palabra);
	// Where the camera stands: Distancia along the view's horizontal direction turned by Giro
	// degrees, 140 above the piece.
	FVector CamaraFrenteAPieza(const mulvo::escena::VistaDePieza& Vista, double Distancia, double Giro);
}
