#pragma once
// The generated plants as engine static meshes: each kind and variant baked once
// with three levels of detail, a trunk slot "Madera" and a crown slot "Hoja", and
// the simple collision the vegetation instances collide with.
#include "Modelos/vegetales.h"

#include "CoreMinimal.h"

class UStaticMesh;
struct FStaticMeshLOD;

// The shape of kind 0 broadleaf, 1 conifer, 2 shrub, 3 rock, 4 grass at a detail level;
// rocks and grass fill only the first mesh, any other kind gives an empty shape.
mulvo::escena::FormaDeVegetal forma_de_vegetal(uint8 Especie, int32 Variante, int32 Nivel);
// The same shape, built once for the program's life (the shapes depend on nothing else).
const mulvo::escena::FormaDeVegetal& forma_de_vegetal_guardada(uint8 Especie, int32 Variante, int32 Nivel);
// Appends a mesh to a LOD as one section drawn with the material slot; colours are
// quantised to bytes and decoded from sRGB, alpha 1.
void AnadirMallaGeoADescripcion(FStaticMeshLOD& LOD, int32 Ranura, const mulvo::escena::geo::MallaGeo& Malla);
// A new transient mesh of that kind and variant.
UStaticMesh* ConstruirMallaDeVegetal(uint8 Especie, int32 Variante);
// The mesh of that kind and variant, built on first use and kept; null beyond kind 4 or variant 2.
UStaticMesh* MallaDeVegetalGenerada(uint8 Especie, int32 Variante);
