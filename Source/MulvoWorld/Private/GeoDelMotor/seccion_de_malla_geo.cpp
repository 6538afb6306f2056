#include "GeoDelMotor/seccion_de_malla_geo.h"

#include "Render/ProceduralMeshComponent.h"

#include <algorithm>

bool SeccionDesdeMallaGeo(FProcMeshSection& S, const mulvo::escena::geo::MallaGeo& Malla, float Escala, bool bColision)
{
	if (Malla.Indices.empty()) return false;
	S = FProcMeshSection();
	const size_t N = Malla.Posiciones.size();
	S.Posiciones.reserve(N);
	S.Normales.reserve(Malla.Normales.size());
	S.Tangentes.reserve(Malla.Tangentes.size());
	S.UV0.reserve(Malla.UVs.size());
	S.Colores.reserve(Malla.Colores.size());
	for (const auto& P : Malla.Posiciones) S.Posiciones.push_back(FVector(P.X * Escala, P.Y * Escala, P.Z * Escala));
	for (const auto& V : Malla.Normales) S.Normales.push_back(FVector(V.X, V.Y, V.Z));
	for (const auto& V : Malla.Tangentes) S.Tangentes.push_back(FProcMeshTangent(FVector(V.X, V.Y, V.Z), false));
	for (const auto& V : Malla.UVs) S.UV0.push_back(FVector2D(V.X, V.Y));
	for (const auto& C : Malla.Colores) S.Colores.push_back(FLinearColor(C.R, C.G, C.B, C.A));
	S.Indices.reserve(Malla.Indices.size());
	for (uint32_t I : Malla.Indices) S.Indices.push_back(int32(std::min<uint32_t>(I, uint32_t(INT32_MAX))));
	S.bColision = bColision;
	UProceduralMeshComponent::PrepararSeccion(S);
	return true;
}

void CrearSeccionDesdeMallaGeo(UProceduralMeshComponent* Componente, int32 Seccion, const mulvo::escena::geo::MallaGeo& Malla,
                               float Escala, bool bColision)
{
	if (!Componente) return;
	FProcMeshSection S;
	if (!SeccionDesdeMallaGeo(S, Malla, Escala, bColision)) return;
	// The colours are linear already.
	Componente->bSRGBConversion = false;
	Componente->CrearSeccion(Seccion, std::move(S));
}
