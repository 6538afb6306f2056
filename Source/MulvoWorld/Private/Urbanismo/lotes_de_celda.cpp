#include "Urbanismo/lotes_de_celda.h"

#include "Geo/seccion_de_malla_geo.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "RedVial/red_de_celda.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Urbanismo/pintar_area.h"
#include "Urbanismo/vistas_de_piezas.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		struct MaterialDeLote
		{
			int32_t Seccion; // offset from the first section
			int8_t Superficie; // -1: none (collision only)
			FLinearColor Tinte;
			float Rugosidad, Metalico, Repeticion;
			bool bColision;
		};

		// Batch by batch. The atlas face (1), the water (8) and the lit strips (13) take a smooth
		// surface until their own materials are in.
		const MaterialDeLote GMateriales[NumeroDeLotes] = {
			{0, 15, {1, 1, 1, 1}, 0.45f, 0.6f, 1, true},
			{1, 13, {1, 1, 1, 1}, 0.6f, 0, 1, false},
			{2, 13, {1, 1, 1, 1}, 0.6f, 0, 1, true},
			{3, 14, {0.82f, 0.80f, 0.76f, 1}, 0.9f, 0, 1, true},
			{8, 13, {0.85f, 0.85f, 0.85f, 1}, 0.7f, 0, 1, false},
			{13, -1, {1, 1, 1, 1}, 0, 0, 1, true},
			{9, 10, {0.5f, 0.56f, 0.36f, 1}, 0.95f, 0, 1, false},
			{10, 7, {0.86f, 0.78f, 0.66f, 1}, 0.95f, 0, 1, false},
			{11, 13, {1, 1, 1, 1}, 0.05f, 0, 1, false},
			{4, 20, {1, 1, 1, 1}, 0.9f, 0, 0.35f, true},
			{6, 11, {0.78f, 0.72f, 0.64f, 1}, 0.85f, 0, 1, true},
			{7, 13, {0.07f, 0.07f, 0.07f, 1}, 0.45f, 0.5f, 1, false},
			{5, 9, {0.92f, 0.92f, 0.90f, 1}, 0.5f, 0.3f, 1, true},
			{12, 13, {1, 1, 1, 1}, 0.6f, 0, 1, false},
		};
	}

	int32_t seccion_del_lote(size_t Lote, int32_t Primera) { return Lote < NumeroDeLotes ? Primera + GMateriales[Lote].Seccion : -1; }

	void preparar_secciones_de_lotes(LotesDeCelda& Lotes, SeccionesDeLotes& Salida)
	{
		for (size_t L = 0; L < NumeroDeLotes; ++L)
		{
			geo::MallaGeo& Lote = Lotes.Lotes[L];
			Salida.Hechas[L] = false;
			if (Lote.Indices.empty()) continue;
			Lote.CalcularTangentes();
			Salida.Hechas[L] = SeccionDesdeMallaGeo(Salida.Secciones[L], Lote, 1.f, GMateriales[L].bColision);
		}
	}

	void secciones_de_lotes(UProceduralMeshComponent* Componente, int32_t Primera, LotesDeCelda& Lotes, UObject* Outer, SeccionesDeLotes* Hechas)
	{
		if (!Componente) return;
		// Section order: batch 0 1 2 3 9 12 10 11 4 6 7 8 13 5.
		static constexpr size_t Orden[NumeroDeLotes] = {0, 1, 2, 3, 9, 12, 10, 11, 4, 6, 7, 8, 13, 5};
		for (size_t L : Orden)
		{
			geo::MallaGeo& Lote = Lotes.Lotes[L];
			if (Lote.Indices.empty()) continue;
			const MaterialDeLote& M = GMateriales[L];
			const int32 Seccion = Primera + M.Seccion;
			if (Hechas)
			{
				if (!Hechas->Hechas[L]) continue;
				// The colours are linear already.
				Componente->bSRGBConversion = false;
				Componente->CrearSeccion(Seccion, std::move(Hechas->Secciones[L]));
			}
			else
			{
				Lote.CalcularTangentes();
				CrearSeccionDesdeMallaGeo(Componente, Seccion, Lote, 1.f, M.bColision);
			}
			if (M.Superficie < 0)
			{
				Componente->SetMeshSectionVisible(Seccion, false);
				continue;
			}
			Componente->SetMaterial(Seccion, crear_material_de_superficie(uint8(M.Superficie), Outer, M.Tinte, M.Rugosidad, M.Metalico,
			                                                               M.Repeticion));
		}
	}

	bool colocar_senal(LotesDeCelda& Lotes, const SenalEnCelda& Senal, uint8_t Grande, const geo::Vector3d& Posicion, double Grados,
	                   float Banderola, float Portico, uint8_t SinPoste)
	{
		(void)Grande, (void)Posicion, (void)Grados, (void)Banderola, (void)Portico, (void)SinPoste;
		if (Lotes.AtlasDeSenales.Anadir(Senal) < 0) return false;
		++Lotes.Senales;
		return true;
	}

	void colocar_hito(LotesDeCelda& Lotes, const geo::Vector3d& Posicion, double Grados)
	{
		(void)Lotes;
		const double R = Grados * 0.017453292519943295;
		registrar_pieza(0, Posicion, {std::cos(R), std::sin(R), 0});
	}

	void pintar_area(LotesDeCelda& Lotes, const std::vector<geo::Vector3d>& Poligono) { pintar_area(Lotes.Lotes[4], Poligono); }
}
