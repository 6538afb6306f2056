#pragma once
// A world with the walker and the player's controller over a flat floor whose top is at z = 0.
class UClass;
class UWorld;

namespace prueba
{
	UClass* ModoDelExplorador();
	void SueloPlano(UWorld* W);
}
