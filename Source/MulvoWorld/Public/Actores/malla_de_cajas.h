#pragma once
// Coloured axis-aligned boxes collected in the five engine arrays a procedural mesh
// section is created from; texture coordinates run one unit per metre.
#include "CoreMinimal.h"

struct MallaDeCajas
{
	TArray<FVector> Posiciones;
	TArray<int32> Triangulos;
	TArray<FVector> Normales;
	TArray<FVector2D> UV0;
	TArray<FLinearColor> Colores;

	// Corners in the object's frame (cm, z up, z = 0 at its foot).
	void AnadirCaja(const FVector3f& Min, const FVector3f& Max, const FLinearColor& Color);
	bool IsEmpty() const { return Posiciones.IsEmpty(); }
};

// One quad of four vertices and two triangles facing along the normal: texture coordinates are the corners
// on the plane the normal faces most (y, z or x, z; x, y when |z| is the largest), one unit per metre.
void anadir_cuadrilatero(MallaDeCajas& Malla, const FVector (&Esquinas)[4], const FVector& Normal, const FLinearColor& Color);
// Six faces of four vertices (-Y, +X, +Y, -X, top, bottom), none shared, each seen from outside.
void AnadirCajaAMalla(MallaDeCajas& Malla, const FVector& Min, const FVector& Max, const FLinearColor& Color);
