#pragma once
// Imported vehicle models dressed in the body's colours: the paint of a named material
// slot, the wheel on a wheel pivot, and a world object's vehicle.
#include "CoreMinimal.h"

#include <string_view>

class AActor;
class UObject;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class USceneComponent;
class UStaticMeshComponent;

namespace mulvo::escena
{
	struct DescripcionDeCuerpo;
	namespace geo { struct Vector3f; }
}

// Slot names compare without regard to ASCII case ("pintura" is "Pintura").
bool es_ranura(FName Ranura, std::string_view Nombre);
// A paint of its own over the slot's material: "Tinte" the colour (alpha 1), "Ganancia" 1.5625.
UMaterialInstanceDynamic* pintura_de_ranura(UMaterialInterface* Base, UObject* Dueno, const FLinearColor& Color);
// An imported wheel of that radius on a wheel pivot: as big as the pivot is high, its
// outer face out on the right side (pivot y above 0).
FTransform transformada_de_rueda(const mulvo::escena::geo::Vector3f& Pivote, float Radio);

// The registry knows the name and both its body and wheel meshes load (while the switch is on).
bool tiene_modelo_real(std::string_view Modelo);
// A world object's vehicle as its imported model under Padre; false when there is none.
bool vestir_vehiculo_real(AActor* Dueno, USceneComponent* Padre, const mulvo::escena::DescripcionDeCuerpo& D, const FTransform& Relativa);
