#include "GeoDelMotor/seccion_de_malla_geo.h"

#include "Platform/Tasks.h"
#include "Render/ProceduralMeshComponent.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace
{
	// From this many vertices a mesh's arrays are copied side by side, one task each.
	constexpr size_t VerticesParaCopiarAparte = 65536;
}

bool SeccionDesdeMallaGeo(FProcMeshSection& S, const mulvo::escena::geo::MallaGeo& Malla, float Escala, bool bColision)
{
	if (Malla.Indices.empty()) return false;
	S = FProcMeshSection();
	// Each array is written by one copy alone, so which thread makes it changes nothing in it.
	const std::function<void()> Copias[] = {
		[&] {
			S.Posiciones.reserve(Malla.Posiciones.size());
			for (const auto& P : Malla.Posiciones) S.Posiciones.push_back(FVector(P.X * Escala, P.Y * Escala, P.Z * Escala));
		},
		[&] {
			S.Normales.reserve(Malla.Normales.size());
			for (const auto& V : Malla.Normales) S.Normales.push_back(FVector(V.X, V.Y, V.Z));
		},
		[&] {
			S.Tangentes.reserve(Malla.Tangentes.size());
			for (const auto& V : Malla.Tangentes) S.Tangentes.push_back(FProcMeshTangent(FVector(V.X, V.Y, V.Z), false));
		},
		[&] {
			S.UV0.reserve(Malla.UVs.size());
			for (const auto& V : Malla.UVs) S.UV0.push_back(FVector2D(V.X, V.Y));
		},
		[&] {
			S.Colores.reserve(Malla.Colores.size());
			for (const auto& C : Malla.Colores) S.Colores.push_back(FLinearColor(C.R, C.G, C.B, C.A));
		},
		[&] {
			S.Indices.reserve(Malla.Indices.size());
			for (uint32_t I : Malla.Indices) S.Indices.push_back(int32(std::min<uint32_t>(I, uint32_t(INT32_MAX))));
		},
	};
	constexpr int32 NumCopias = int32(std::size(Copias));
	// A large one's (the railway's far mesh holds some 800k vertices) is most of the wait for it.
	if (Malla.Posiciones.size() >= VerticesParaCopiarAparte)
		ParallelFor(NumCopias, [&Copias](int32 I) { Copias[I](); });
	else
		for (const std::function<void()>& Copia : Copias) Copia();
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
