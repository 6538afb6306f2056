#pragma once
// One procedural mesh section under construction, as engine arrays, and the quads the street
// surfaces are made of: every quad owns its four vertices, nothing is welded.
#include "CoreMinimal.h"
#include "Render/ProceduralMeshComponent.h"

#include <functional>

class UMaterialInterface;

struct FSeccionDeMalla
{
	TArray<FVector> Vertices;
	TArray<int32> Triangulos;
	TArray<FVector> Normales;
	TArray<FVector2D> UV0;
	TArray<FLinearColor> Colores;
	TArray<FProcMeshTangent> Tangentes;

	// A quad with planar texture coordinates at that scale: on the ground plane for a
	// horizontal quad, along its face for a steep one. Its front is the normal's side.
	void Cuadrilatero(const FVector& P0, const FVector& P1, const FVector& P2, const FVector& P3, const FVector& Normal,
	                  const FLinearColor& Color, float Escala);
	// A quad with the given texture coordinates.
	void CuadrilateroConUV(const FVector& P0, const FVector& P1, const FVector& P2, const FVector& P3, const FVector& Normal,
	                       const FLinearColor& Color, const FVector2D& UV0, const FVector2D& UV1, const FVector2D& UV2, const FVector2D& UV3);
	// The section, with collision, and its material; nothing for an empty batch.
	void Subir(UProceduralMeshComponent* Componente, int32 Seccion, UMaterialInterface* Material) const;
	bool Vacia() const { return Triangulos.IsEmpty(); }
};

namespace mulvo::escena
{
	// One line across a street at one end of a sub-step: its point, its lateral (right) direction,
	// and the ground under any engine point.
	struct LineaDeFranja
	{
		FVector Origen;
		FVector Lateral;
	};

	struct ContextoDeFranja
	{
		FSeccionDeMalla* Calzada = nullptr;
		LineaDeFranja Inicio, Fin;
		std::function<double(double X, double Y)> Suelo;
		FLinearColor Color = FLinearColor(0.85f, 0.85f, 0.85f, 1.f);
		double VInicio = 0, VFin = 0;
	};

	// One roadway strip of one sub-step from lateral Desde to Hasta (cm), in pieces at most 350 cm
	// across, 4 cm above the ground, u running from UDesde to UHasta.
	void tender_franja(const ContextoDeFranja& C, double Desde, double Hasta, double UDesde, double UHasta);
}
