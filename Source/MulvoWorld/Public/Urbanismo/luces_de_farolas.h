#pragma once
// A small pool of lamp lights that an actor moves to the lamps nearest the player at
// night: the towns' street lamps and the road network's lamp posts share it.
#include "CoreMinimal.h"
#include "Objects/Object.h"
#include "Geo/vectores.h"

#include <vector>

class AActor;
class UPointLightComponent;
class USceneComponent;

namespace mulvo::escena
{
	// The renderer lights a frame with its nearest few lights only, so a pool this size per
	// actor shines as much as a light on every post would.
	inline constexpr int32 LucesPorPoolDeFarolas = 8;

	// The pool's lights, created in Dueno's constructor and attached to Padre: a sodium lamp's
	// warm light (Candelas when fully lit) reaching the ground and the fronts around its post, dark.
	TArray<TObjectPtr<UPointLightComponent>> crear_luces_de_farolas(AActor* Dueno, USceneComponent* Padre);

	// The pool at an hour for a player at Punto (the lamps' frame): dark by day; from dusk on, the
	// lights stand at the lamps nearest Punto, as bright as factor_de_alumbrado says; the rest hide.
	void encender_luces_de_farolas(const TArray<TObjectPtr<UPointLightComponent>>& Luces, const std::vector<geo::Vector3f>& Farolas,
	                               double Hora, const geo::Vector3f& Punto);
}
