#pragma once
// A plate mesh of the railway view with its painted atlas, made ready on any
// thread (the plates' tangents and engine section, the atlas's pixels) so the
// game thread only hands them to a component and a texture.
#include "Geo/malla_geo.h"
#include "Render/ProceduralMeshComponent.h"

#include "CoreMinimal.h"

#include <cstdint>
#include <vector>

struct FPlacasConTextura
{
	FProcMeshSection Seccion;
	bool ConIndices = false; // the plate mesh had triangles
	TArray<uint8> Pixeles;   // Lado x Lado x 4 bytes as the atlas painted them; empty without an atlas
	int32 Lado = 0;

	// Nothing to show: no plates or no atlas of that side.
	bool Vacia() const { return !ConIndices || Pixeles.empty() || Lado <= 0 || Pixeles.size() != size_t(Lado) * size_t(Lado) * 4; }

	static FPlacasConTextura Preparar(const mulvo::escena::geo::MallaGeo& Malla, std::vector<uint8_t>&& Pixeles, int32 Lado);
};
