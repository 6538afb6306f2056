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
// One triangle of three vertices facing along the normal, its texture coordinates taken as the quad's.
void anadir_triangulo(MallaDeCajas& Malla, const FVector (&Esquinas)[3], const FVector& Normal, const FLinearColor& Color);
// Six faces of four vertices (-Y, +X, +Y, -X, top, bottom), none shared, each seen from outside.
void AnadirCajaAMalla(MallaDeCajas& Malla, const FVector& Min, const FVector& Max, const FLinearColor& Color);
// A gable roof over the rectangle between two opposite corners (x, y): the eaves at Alero along both
// y sides, the ridge along x over the middle at Cumbrera. Two sloping quads (-y side first), each
// with the unit normal of its slope (straight up when the slope has no extent), then the two end
// triangles facing -x and +x.
void anadir_tejado_a_dos_aguas(MallaDeCajas& Malla, const FVector2D& Esquina0, const FVector2D& Esquina1, double Alero, double Cumbrera,
                               const FLinearColor& Color);
