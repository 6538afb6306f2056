/*
 * Uploads an assembled set of signs and lights as consecutive mesh sections and returns the next
 * free section number. Bodies and signs share one material, while each lens gets its own instance.
 * Lentes hands those instances back so the lamps can be lit later.
 */
#include "Urbanismo/material_de_luz.h"

#include "Actores/activos_reales.h"
#include "Geo/seccion_de_malla_geo.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/montaje_de_senales.h"

namespace mulvo::escena
{
	int32 material_de_luz(UProceduralMeshComponent* Componente, int32 Primera, const MontajeDeSenales& Montaje, UObject* Outer,
	                      TArray<UMaterialInstanceDynamic*>& Lentes)
	{
		Lentes.Empty();
		if (!Componente) return Primera;
		int32 Seccion = Primera;
		const auto subir = [&](const geo::MallaGeo& M, UMaterialInterface* Material) {
			// An empty mesh takes no section, so section numbers depend on the content.
			if (M.Indices.empty()) return;
			CrearSeccionDesdeMallaGeo(Componente, Seccion, M, 1.f, false);
			Componente->SetMaterial(Seccion, Material);
			++Seccion;
		};
		subir(Montaje.Comun, MaterialDeCuerpos());
		for (const geo::MallaGeo& M : Montaje.Senales) subir(M, MaterialDeCuerpos());
		subir(Montaje.Encendido, MaterialDeCuerpos());
		if (Montaje.Semaforos <= 0) return Seccion;
		const FLinearColor Colores[3] = {FLinearColor(1.f, 0.03f, 0.02f, 1.f), FLinearColor(1.f, 0.45f, 0.f, 1.f), FLinearColor(0.05f, 0.9f, 0.3f, 1.f)};
		for (size_t G = 0; G < Montaje.Lentes.size(); ++G)
			for (size_t K = 0; K < 3; ++K)
			{
				UMaterialInstanceDynamic* L = UMaterialInstanceDynamic::Create(UMaterial::GetVertexColorMaterial(), Outer);
				L->SetVectorParameterValue(FName("Color"), Colores[K]);
				L->SetScalarParameterValue(FName("Intensidad"), 0.f);
				// Added even if its mesh is empty, so the index stays G x 3 + K: group 1, colour 2
				// is entry 5. All start dark.
				Lentes.Add(L);
				subir(Montaje.Lentes[G][K], L);
			}
		return Seccion;
	}
}
