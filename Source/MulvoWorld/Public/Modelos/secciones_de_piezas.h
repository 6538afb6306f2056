#pragma once
// Procedural mesh sections from flat lists of coloured pieces in global millimetres: one section per
// material and collision setting, in rising order of material x 2 + collision.
#include "CoreMinimal.h"
#include "Render/ProceduralMeshComponent.h"

#include <functional>
#include <span>

struct PiezaDeMalla
{
	int64 X0 = 0, Y0 = 0, Z0 = 0, X1 = 0, Y1 = 0, Z1 = 0; // two corners, mm, global
	uint8 Material = 0;
	uint8 R = 0, G = 0, B = 0; // sRGB
	uint8 Forma = 1;           // 1 a box between the corners
	uint8 Capa = 0;
	uint8 Colision = 0;        // non-zero: it collides
};

// One section under construction, in engine arrays.
struct SeccionDeMalla
{
	TArray<FVector> Posiciones;
	TArray<int32> Indices;
	TArray<FVector> Normales;
	TArray<FVector2D> UV0;
	TArray<FLinearColor> Colores;
	TArray<FProcMeshTangent> Tangentes;
	// One triangle facing N: planar texture coordinates one unit a metre, the winding made to face N.
	void AnadirTriangulo(const FVector& A, const FVector& B, const FVector& C, const FVector& N, const FLinearColor& Color);
	// The six faces of the box between two corners, facing out.
	void AnadirCaja(const FVector& Min, const FVector& Max, const FLinearColor& Color);
};

// The pieces of that layer the filter takes, raised by the height function (cm), as sections of the
// component from 0 on; returns how many were made. Nothing without a component.
int32 construir_secciones_de_piezas(UProceduralMeshComponent* Componente, std::span<const PiezaDeMalla> Piezas, uint8 Capa,
                                    const double (&Origen)[3], const std::function<float(const PiezaDeMalla&)>& Altura,
                                    const std::function<bool(const PiezaDeMalla&)>& Filtro);
int32 construir_secciones_de_capa(UProceduralMeshComponent* Componente, std::span<const PiezaDeMalla> Piezas, uint8 Capa,
                                  const double (&Origen)[3], const std::function<float(const PiezaDeMalla&)>& Altura);
