#pragma once
// The parked cars of a town drawn with their imported models, as instances: one
// instanced component per model and colour. A car whose model has no imported meshes
// is the generic car; without that one too the car is not drawn.
#include "CoreMinimal.h"

#include <string_view>

class AActor;
class UHierarchicalInstancedStaticMeshComponent;
class USceneComponent;
class UStaticMesh;

// The imported mesh of a vehicle part ("carroceria", "rueda") of a model folder, or
// null; each key is looked for once in the run, a missing one included.
UStaticMesh* CargarVehiculoReal(std::string_view Modelo, std::string_view Parte);
inline UStaticMesh* cargar_pieza_de_vehiculo(std::string_view Modelo, std::string_view Parte) { return CargarVehiculoReal(Modelo, Parte); }
// Forgets what CargarVehiculoReal found, so that tests can mount vehicles afresh.
void OlvidarVehiculosReales();

// Rows are the car catalogue's (61 or above, or -1: the generic car); colour indices
// pick the model's paint or one of the eight generic ones.
void coches_reales_aparcados(AActor* Dueno, USceneComponent* Padre, const TArray<FTransform>& Colocaciones, const TArray<uint8>& Colores,
                             const TArray<uint16>& Filas, TArray<UHierarchicalInstancedStaticMeshComponent*>& Creados);
