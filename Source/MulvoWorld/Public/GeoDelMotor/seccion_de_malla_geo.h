#pragma once
// Hands a finished mesh to the engine as one procedural mesh section.
#include "Geo/malla_geo.h"

#include "CoreMinimal.h"

class UProceduralMeshComponent;
struct FProcMeshSection;

// Copies the mesh into section Seccion: positions times Escala, normals, tangents (Y not
// flipped), the first UVs as the only channel, linear colours and the indices in their
// order, so each triangle keeps its front. Nothing for a null component or a mesh
// without indices; the mesh is not changed.
void CrearSeccionDesdeMallaGeo(UProceduralMeshComponent* Componente, int32 Seccion, const mulvo::escena::geo::MallaGeo& Malla,
                               float Escala, bool bColision);

// The section CrearSeccionDesdeMallaGeo would hand over, made and prepared apart (on any
// thread); false, and the section left as it was, for a mesh without indices.
bool SeccionDesdeMallaGeo(FProcMeshSection& Salida, const mulvo::escena::geo::MallaGeo& Malla, float Escala, bool bColision);
