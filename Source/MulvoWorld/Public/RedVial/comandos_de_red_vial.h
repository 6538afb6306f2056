#pragma once
// The console commands of the road network: their table, and the choice of
// the sign to look at, kept apart so it can be checked without a world.
#include "Consola/MulvoComandos.h"
#include "RedVial/MulvoRedVial.h"

namespace mulvo::consola
{
	std::span<const FFilaDeComando> ComandosDeRedVial();

	// The first argument as an index clamped to the list, or, for a word beginning with t, the
	// sign nearest to Peon on the ground whose name begins with the rest and a blank (no match:
	// sign 0). -1 for an empty list.
	int32 ElegirSenalVial(const TArray<SenalColocada>& Senales, const TArray<FString>& Args, const FVector& Peon);
	// Where the camera stands: D in front of the sign, S to its side, 170 above its foot.
	FVector CamaraFrenteASenal(const SenalColocada& Senal, double D, double S);
}
