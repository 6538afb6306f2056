#pragma once
// A coloured box appended straight to a procedural mesh section, for the
// actors that build their meshes in engine arrays.
#include "CoreMinimal.h"

struct FProcMeshSection;

// The six faces of the axis-aligned box between two corners (in any order) as quads with
// outward normals, every new vertex in Color.
void caja_en_arrays(FProcMeshSection& Seccion, const FVector& A, const FVector& B, const FLinearColor& Color);
inline void anadir_caja_a_seccion(FProcMeshSection& Seccion, const FVector& Min, const FVector& Max, const FLinearColor& Color)
{
	caja_en_arrays(Seccion, Min, Max, Color);
}
