/*
 * Appends an axis-aligned box to the arrays of a mesh section by building it as a small mesh of
 * its own and copying that in behind what is there.
 */
#include "Actores/caja_en_arrays.h"
#include "Geo/malla_geo.h"

#include "Render/ProceduralMeshComponent.h"

#include <algorithm>

void caja_en_arrays(FProcMeshSection& Seccion, const FVector& A, const FVector& B, const FLinearColor& Color)
{
	using mulvo::escena::geo::Vector3f;
	mulvo::escena::geo::MallaGeo Caja;
	// The corners may come in any order: X of 50 and -50 gives a box from -50 to 50.
	Caja.Caja(Vector3f{float(std::min(A.X, B.X)), float(std::min(A.Y, B.Y)), float(std::min(A.Z, B.Z))},
	          Vector3f{float(std::max(A.X, B.X)), float(std::max(A.Y, B.Y)), float(std::max(A.Z, B.Z))}, mulvo::escena::geo::Blanco);
	Caja.CalcularTangentes();
	// Indices are shifted by the vertices already present: with 24 there, the box's index 3
	// becomes 27.
	const size_t Base = Seccion.Posiciones.size();
	// An optional array left empty by the caller stays empty, so the arrays never get out of step.
	const bool bUV = Seccion.UV0.size() == Base, bTangentes = Seccion.Tangentes.size() == Base;
	for (size_t V = 0; V < Caja.Posiciones.size(); ++V)
	{
		const Vector3f &P = Caja.Posiciones[V], &N = Caja.Normales[V], &T = Caja.Tangentes[V];
		Seccion.Posiciones.push_back(FVector(P.X, P.Y, P.Z));
		Seccion.Normales.push_back(FVector(N.X, N.Y, N.Z));
		Seccion.Colores.push_back(Color);
		if (bUV) Seccion.UV0.push_back(FVector2D(Caja.UVs[V].X, Caja.UVs[V].Y));
		if (bTangentes) Seccion.Tangentes.push_back(FProcMeshTangent(FVector(T.X, T.Y, T.Z), false));
	}
	for (uint32_t I : Caja.Indices) Seccion.Indices.push_back(int32(Base + I));
}
