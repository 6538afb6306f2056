#pragma once
// The fourteen mesh batches of a road cell, one per surface, with the cell's
// sign atlas and its sign count; the placements of signs, kilometre posts and
// painted areas into them; and the making of the component's sections from
// them, each batch one section with its own material.
#include "Geo/malla_geo.h"
#include "Urbanismo/atlas_de_senales.h"
#include "Urbanismo/hitos_de_arista.h"

#include "CoreMinimal.h"
#include "Render/ProceduralMeshComponent.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class UObject;
class UProceduralMeshComponent;

namespace mulvo::escena
{
	struct SenalEnCelda;

	inline constexpr size_t NumeroDeLotes = 14;

	struct MallasDeEquipamiento
	{
		std::array<geo::LoteDeMalla, NumeroDeLotes> Lotes;
		Atlas AtlasDeSenales;
		int32_t Senales = 0;
		int32_t Hitos = 0;
		int32_t Poligonos = 0;
		// The atlas's side and block places as the signs last saw them, worked out again when
		// the atlas gained faces.
		size_t EntradasColocadas = 0;
		int32_t LadoDelAtlas = 0;
		std::vector<uint64_t> SitiosDelAtlas;

		// The sign on its supports: supports, back and rim into batch 0, the face into batch 1 mapped
		// 1.5 texels inside its atlas block; counted. False, and nothing drawn, when the atlas refused
		// the face or its blocks find no place.
		bool AnadirSenal(const SenalEnCelda& Senal, uint8_t Grande, const geo::Vector3d& Posicion, double Grados, float Banderola, float Portico,
		                 uint8_t SinPoste);
		// A marker post of those blocks (mm) standing at Posicion (engine units) into batch 2, counted,
		// with its "hito" viewpoint facing the post's direction; a post of no blocks adds nothing.
		void AnadirHito(const geo::Vector3d& Posicion, double Grados, std::span<const InstanciaDeHito> Bloques);
		// A painted polygon (engine units) into the painted batch, counted; fewer than three points add nothing.
		void AnadirPoligono(const std::vector<geo::Vector3d>& Poligono);
	};
	// The batches of one road cell as the cell loader holds and fills them.
	struct LotesDeCelda : MallasDeEquipamiento
	{
	};
	// The two placements under the names the road cells use.
	inline bool colocar_senal(LotesDeCelda& Lotes, const SenalEnCelda& Senal, uint8_t Grande, const geo::Vector3d& Posicion, double Grados,
	                          float Banderola, float Portico, uint8_t SinPoste)
	{
		return Lotes.AnadirSenal(Senal, Grande, Posicion, Grados, Banderola, Portico, SinPoste);
	}
	inline void colocar_hito(LotesDeCelda& Lotes, const geo::Vector3d& Posicion, double Grados, std::span<const InstanciaDeHito> Bloques)
	{
		Lotes.AnadirHito(Posicion, Grados, Bloques);
	}

	// The section each batch becomes, from Primera on: 0 1 2 3 9 12 10 11 4 6 7 8 13 5.
	int32_t seccion_del_lote(size_t Lote, int32_t Primera);
	// The batches' sections as montar_equipamiento_de_celda hands them over, made apart (on any thread).
	struct SeccionesDeLotes
	{
		std::array<FProcMeshSection, NumeroDeLotes> Secciones;
		std::array<bool, NumeroDeLotes> Hechas{};
		// The sign atlas painted ahead in the engine's byte order (B G R A, side x side), when
		// batch 1 has faces: the game thread only takes it over.
		TArray<uint8> Atlas;
		int32_t LadoDelAtlas = 0;
	};
	// Recomputes the batches' tangents in place, makes their sections and paints the sign atlas.
	void preparar_secciones_de_lotes(MallasDeEquipamiento& Lotes, SeccionesDeLotes& Salida);

	// Sections Primera.. from the batches (their tangents recomputed in place), or from the
	// sections made ahead when given (taken over); an empty batch makes no section but keeps its number.
	// Batch 5 is collision only: its section is hidden and has no material.
	void montar_equipamiento_de_celda(UProceduralMeshComponent* Componente, int32_t Primera, MallasDeEquipamiento& Lotes, UObject* Outer,
		SeccionesDeLotes* Hechas = nullptr);
	// The same loading of the fourteen batches as the road cell makes its batch sections.
	inline void secciones_de_lotes(UProceduralMeshComponent* Componente, int32_t Primera, MallasDeEquipamiento& Lotes, UObject* Outer)
	{
		montar_equipamiento_de_celda(Componente, Primera, Lotes, Outer);
	}

}
