#pragma once
// The player's premises for the town builds: which ones stand in a town, and the
// built actors handed back to the player controller.
#include "Edificios/locales.h"
#include "Framework/Actor.h"

#include <vector>

class UWorld;

namespace mulvo::escena
{
	// A built actor of the player's: -1 the home, else the id of a premises entry.
	struct ActorDelJugador
	{
		AActor* Actor = nullptr;
		int32 Id = 0;
	};

	// The player's premises in the town of that index (0 the home village, n the n-th town of
	// the player's list); empty without a player controller or for a negative index.
	std::vector<LocalDelJugador> locales_del_jugador(UWorld* Mundo, int32 Municipio);
	// Gives the controller its home's actor and each premises entry its actor, the first entry
	// with that id; entries without an actor, and ids no entry has, change nothing.
	void enlazar_locales_del_jugador(UWorld* Mundo, const std::vector<ActorDelJugador>& Actores);
}
