#pragma once
// Hands a finished mesh to the engine as one procedural mesh section.
#include "Geo/malla_geo.h"

#include "CoreMinimal.h"

class UProceduralMeshComponent;

// Copies the mesh into section Seccion: positions times Escala, normals, tangents (Y not
// flipped), the first UVs as the only channel, linear colours and the indices in their
// order, so each triangle keeps its front. Nothing for a null component or a mesh
// without indices; the mesh is not changed.
void CrearSeccionDesdeMallaGeo(UProceduralMeshComponent* Componente, int32 Seccion, const mulvo::escena::geo::MallaGeo& Malla,
                               float Escala, bool bColision);
