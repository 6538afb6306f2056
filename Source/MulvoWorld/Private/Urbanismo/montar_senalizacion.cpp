/*
 * Turns the meshes of a cell's signs and signals into component sections and makes the materials
 * they need. Preparation converts each mesh and flags the empty ones; mounting then walks the
 * slots in a fixed order, structure, five faces, one plain surface and twelve lenses, and gives
 * each filled slot its section. The lens materials are handed back to the caller so their colours
 * can be driven afterwards.
 */
#include "Urbanismo/mallas_de_senalizacion.h"

#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/materiales_de_rotulo.h"
#include "Urbanismo/materiales_de_superficie.h"

namespace mulvo::escena
{
	bool preparar_seccion_de_senales(const geo::MallaGeo& Malla, FProcMeshSection& Salida)
	{
		if (Malla.Indices.empty()) return false;
		// Computing tangents changes the mesh, so it is done on a copy and the caller's mesh stays
		// as it was.
		geo::MallaGeo Copia = Malla;
		Copia.CalcularTangentes();
		return SeccionDesdeMallaGeo(Salida, Copia, 1.f, false);
	}

	void preparar_senalizacion(const MallasDeSenalizacion& Mallas, SeccionesDeSenalizacion& Salida)
	{
		for (size_t I = 0; I < MallasDeSenalizacionN; ++I) Salida.Hay[I] = preparar_seccion_de_senales(Mallas.Mallas[I], Salida.Secciones[I]);
	}

	UMaterialInstanceDynamic* material_de_estructura_de_senales(UObject* Outer)
	{
		return crear_material_de_superficie(15, Outer, FLinearColor(1.f, 1.f, 1.f, 1.f), 0.45f, 0.6f, 1.f);
	}

	void materiales_de_lentes(UObject* Outer, TArray<UMaterialInstanceDynamic*>& Lentes)
	{
		UMaterialInterface* Luz = CargarActivo<UMaterialInterface>("/Game/Real/M_Luz.M_Luz");
		const FLinearColor Colores[3] = {FLinearColor(1.f, 0.04f, 0.02f, 1.f), FLinearColor(1.f, 0.42f, 0.f, 1.f), FLinearColor(0.08f, 1.f, 0.42f, 1.f)};
		// Adds twelve entries in the order head * 3 + colour, so entry 4 is head 1 with the second
		// colour. The array is not emptied here; callers reset it first, or the indices would
		// shift.
		for (size_t H = 0; H < 4; ++H)
			for (size_t K = 0; K < 3; ++K)
			{
				UMaterialInstanceDynamic* M = Luz ? UMaterialInstanceDynamic::Create(Luz, Outer) : nullptr;
				// If the light master cannot be loaded, a plain surface of the same colour takes
				// the place, which keeps the positions in the array.
				if (M) M->SetVectorParameterValue(FName("Color"), Colores[K]);
				else M = crear_material_de_superficie(13, Outer, Colores[K], 0.3f, 0.f, 1.f);
				Lentes.Add(M);
			}
	}

	void montar_senalizacion(UProceduralMeshComponent* Componente, int32 Primera, SeccionesDeSenalizacion&& Preparadas, UObject* Outer,
	                         TArray<UMaterialInstanceDynamic*>& Lentes)
	{
		Lentes.Reset();
		if (!Componente) return;
		size_t Malla = 0;
		const auto cargar = [&](UMaterialInterface* Material) {
			// Section numbers follow the slot, gaps included: if slot 1 is empty, slot 2 still
			// goes to Primera + 2. The counter must therefore advance for empty slots too.
			if (Preparadas.Hay[Malla])
			{
				// The colours are linear already.
				Componente->bSRGBConversion = false;
				Componente->CrearSeccion(Primera + int32(Malla), std::move(Preparadas.Secciones[Malla]));
				Componente->SetMaterial(Primera + int32(Malla), Material);
			}
			++Malla;
		};
		// The material is made only when the slot has a mesh, so absent faces cost no instance.
		const auto si_hay = [&Preparadas](size_t M, auto Hacer) -> UMaterialInterface* { return Preparadas.Hay[M] ? Hacer() : nullptr; };
		cargar(si_hay(0, [&] { return material_de_estructura_de_senales(Outer); }));
		for (uint8 Cara = 0; Cara < 5; ++Cara) cargar(si_hay(1 + Cara, [&] { return material_de_cara_de_senal(Cara, Outer); }));
		cargar(si_hay(6, [&] { return crear_material_de_superficie(13, Outer, FLinearColor(0.82f, 0.82f, 0.8f, 1.f), 0.75f, 0.f, 1.f); }));
		// All twelve are created even when no lens mesh exists, so callers find a full array. They
		// take slots 7 to 18.
		materiales_de_lentes(Outer, Lentes);
		for (UMaterialInstanceDynamic* M : Lentes) cargar(M);
	}

	void montar_senalizacion(UProceduralMeshComponent* Componente, int32 Primera, const MallasDeSenalizacion& Mallas, UObject* Outer,
	                         TArray<UMaterialInstanceDynamic*>& Lentes)
	{
		Lentes.Reset();
		if (!Componente) return;
		SeccionesDeSenalizacion Preparadas;
		preparar_senalizacion(Mallas, Preparadas);
		montar_senalizacion(Componente, Primera, std::move(Preparadas), Outer, Lentes);
	}
}
