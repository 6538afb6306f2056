#pragma once
// Where the rider of a farm machine looks from: his place on the body that
// carries it, or behind and above the machine in the outside view.
#include "CoreMinimal.h"
#include "Campo/plazas_de_maquina.h"

#include <functional>

namespace mulvo::escena
{
	// How far forward of the body's origin the eye of that place sits: in a cab, a seated place on
	// the machine looks from by the windscreen.
	double adelante_del_ojo(const ModeloDeMaquina& Maquina, const PuestoEnMaquina& Puesto);
	// The eye in the world for the body's transform; from outside, 15 m behind and 7 m up, never
	// under 4 m above the ground (Suelo: the ground height under a point).
	FVector ojo_en_la_maquina(const FTransform& Cuerpo, const ModeloDeMaquina& Maquina, const PuestoEnMaquina& Puesto, bool DeFuera,
	                          const std::function<double(const FVector&)>& Suelo);
}
