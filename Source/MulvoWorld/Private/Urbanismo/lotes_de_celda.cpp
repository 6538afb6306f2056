/*
 * Turns the merged mesh batches of a cell's roadside equipment into sections of a procedural mesh,
 * each with its material. The Anadir methods first fill the batches, the sign atlas and the
 * counters. Then preparar_secciones_de_lotes may build the sections and paint the atlas without
 * needing a component, and montar_equipamiento_de_celda hands them over, or builds them itself
 * when nothing was prepared. GMateriales ties a batch to its section offset, surface and
 * collision, and the batch number is the key shared by all these steps.
 */
#include "Urbanismo/lotes_de_celda.h"

#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/red_de_celda.h"
#include "Objects/Activos.h"
#include "Platform/EtapasDelFotograma.h"
#include "Render/Texture.h"
#include "Urbanismo/caras_de_senal_vial.h"
#include "Urbanismo/forma_de_cartel.h"
#include "Urbanismo/materiales_de_rotulo.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Urbanismo/modelos_de_senal_vial.h"
#include "Urbanismo/texturas_procedurales.h"
#include "RedVial/pintar_area.h"
#include "RedVial/vistas_de_piezas.h"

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

		// Batch by batch. The atlas face (1), the water (8) and the lit strips (13) have materials
		// of their own (material_especial); the smooth surface here is their fallback.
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
			{6, codigo_de_superficie(SuperficieDeMaterial::MaderaDesgastada), {0.78f, 0.72f, 0.64f, 1}, 0.85f, 0, 1, true},
			{7, 13, {0.07f, 0.07f, 0.07f, 1}, 0.45f, 0.5f, 1, false},
			{5, 9, {0.92f, 0.92f, 0.90f, 1}, 0.5f, 0.3f, 1, true},
			{12, 13, {1, 1, 1, 1}, 0.6f, 0, 1, false},
		};
	}

	namespace
	{
		// The cell's sign atlas painted, in the engine's byte order.
		TArray<uint8> atlas_en_bgra(const Atlas& A, int32_t& Lado)
		{
			Lado = lado_de_atlas(A);
			std::vector<uint8_t> Rgba = pintar_atlas_de_senales(A);
			// Swaps red and blue in place: RGBA 10 20 30 255 becomes 30 20 10 255.
			for (size_t I = 0; I + 3 < Rgba.size(); I += 4) std::swap(Rgba[I], Rgba[I + 2]);
			TArray<uint8> Bgra;
			// Relies on TArray being built on std::vector, so the painted buffer is taken over
			// without copying the pixels.
			static_cast<std::vector<uint8>&>(Bgra) = std::move(Rgba);
			return Bgra;
		}

		// The sign faces on the painted atlas (taken over); the water; the lit strips, lit by the hour.
		UMaterialInterface* material_especial(size_t Lote, UObject* Outer, TArray<uint8>* Bgra, int32_t Lado)
		{
			if (Lote == 1)
			{
				if (!Bgra || Lado <= 0) return nullptr;
				// Moves the pixels out of the caller's buffer, so one painted atlas gives one
				// texture.
				UTexture2D* Textura = UTexture2D::CreateTransient(Lado, Lado, PF_B8G8R8A8, NAME_None, std::move(*Bgra));
				if (!Textura) return nullptr;
				Textura->SRGB = true;
				Textura->Filter = TF_Trilinear;
				Textura->AddressX = Textura->AddressY = TA_Clamp;
				Textura->UpdateResource();
				if (Outer) Textura->AdoptarPor(Outer);
				return material_de_atlas_de_senales(Outer, Textura);
			}
			// If the water asset does not load, batch 8 goes on to the plain surface of its own
			// row.
			if (Lote == 8)
				if (UMaterialInterface* Agua = CargarActivo<UMaterialInterface>("/Game/Real/M_Agua.M_Agua"))
					return UMaterialInstanceDynamic::Create(Agua, Outer);
			if (Lote == 13) return material_de_rotulo_luminoso(Outer);
			const MaterialDeLote& M = GMateriales[Lote];
			return crear_material_de_superficie(uint8(M.Superficie), Outer, M.Tinte, M.Rugosidad, M.Metalico, M.Repeticion);
		}

		// Side and block places of the atlas, worked out again only when it gained faces.
		void colocar_atlas(MallasDeEquipamiento& L)
		{
			// The entry count is the only sign of change looked at, so an entry altered in place
			// would keep its old position. The side test forces the first placement.
			if (L.EntradasColocadas == L.AtlasDeSenales.Entradas.size() && L.LadoDelAtlas > 0) return;
			L.LadoDelAtlas = lado_de_atlas(L.AtlasDeSenales);
			L.SitiosDelAtlas = L.AtlasDeSenales.ColocarEnFilas(L.LadoDelAtlas);
			L.EntradasColocadas = L.AtlasDeSenales.Entradas.size();
		}
	}

	// With Primera 20, batch 9 has offset 4 and lands in section 24. A batch out of range gives
	// -1.
	int32_t seccion_del_lote(size_t Lote, int32_t Primera) { return Lote < NumeroDeLotes ? Primera + GMateriales[Lote].Seccion : -1; }

	void preparar_secciones_de_lotes(MallasDeEquipamiento& Lotes, SeccionesDeLotes& Salida)
	{
		for (size_t L = 0; L < NumeroDeLotes; ++L)
		{
			geo::MallaGeo& Lote = Lotes.Lotes[L];
			// Cleared before the empty test, so a reused Salida does not keep a flag from an
			// earlier cell.
			Salida.Hechas[L] = false;
			if (Lote.Indices.empty()) continue;
			Lote.CalcularTangentes();
			Salida.Hechas[L] = SeccionDesdeMallaGeo(Salida.Secciones[L], Lote, 1.f, GMateriales[L].bColision);
		}
		Salida.Atlas.Reset();
		Salida.LadoDelAtlas = 0;
		// The atlas is painted only when batch 1 has sign faces to show it on.
		if (!Lotes.Lotes[1].Indices.empty()) Salida.Atlas = atlas_en_bgra(Lotes.AtlasDeSenales, Salida.LadoDelAtlas);
	}

	void montar_equipamiento_de_celda(UProceduralMeshComponent* Componente, int32_t Primera, MallasDeEquipamiento& Lotes, UObject* Outer,
	                                  SeccionesDeLotes* Hechas)
	{
		if (!Componente) return;
		// Section order: batch 0 1 2 3 9 12 10 11 4 6 7 8 13 5.
		static constexpr size_t Orden[NumeroDeLotes] = {0, 1, 2, 3, 9, 12, 10, 11, 4, 6, 7, 8, 13, 5};
		// This order follows the Seccion column of GMateriales, so sections are created with
		// rising numbers: batch 9 comes fifth because its offset is 4. Change both together.
		for (size_t L : Orden)
		{
			geo::MallaGeo& Lote = Lotes.Lotes[L];
			// Tested even when the sections were made ahead, so the batches must still hold their
			// indices at this point.
			if (Lote.Indices.empty()) continue;
			const MaterialDeLote& M = GMateriales[L];
			const int32 Seccion = Primera + M.Seccion;
			if (Hechas)
			{
				if (!Hechas->Hechas[L]) continue;
				// The colours are linear already.
				Componente->bSRGBConversion = false;
				// The prepared section is moved out, so a SeccionesDeLotes serves a single
				// mounting.
				Componente->CrearSeccion(Seccion, std::move(Hechas->Secciones[L]));
			}
			else
			{
				Lote.CalcularTangentes();
				CrearSeccionDesdeMallaGeo(Componente, Seccion, Lote, 1.f, M.bColision);
			}
			if (M.Superficie < 0)
			{
				// Batch 5 is there to collide with, not to be seen; it needs no material.
				Componente->SetMeshSectionVisible(Seccion, false);
				continue;
			}
			if (L == 1 && (!Hechas || Hechas->Atlas.IsEmpty()))
			{
				// Made here when the cell arrives without its sections made ahead.
				int32_t Lado = 0;
				TArray<uint8> Bgra = atlas_en_bgra(Lotes.AtlasDeSenales, Lado);
				Componente->SetMaterial(Seccion, material_especial(L, Outer, &Bgra, Lado));
				continue;
			}
			MULVO_ETAPA("vias.materiales");
			Componente->SetMaterial(Seccion, material_especial(L, Outer, Hechas ? &Hechas->Atlas : nullptr, Hechas ? Hechas->LadoDelAtlas : 0));
		}
	}

	bool MallasDeEquipamiento::AnadirSenal(const SenalEnCelda& Senal, uint8_t Grande, const geo::Vector3d& Posicion, double Grados, float Banderola,
	                                       float Portico, uint8_t SinPoste)
	{
		// A negative index means the atlas did not take the sign. On either false return no piece
		// is added and Senales stays as it was.
		const int32_t I = AtlasDeSenales.Anadir(Senal);
		if (I < 0) return false;
		colocar_atlas(*this);
		if (size_t(I) >= SitiosDelAtlas.size()) return false;
		const uint64_t Sitio = SitiosDelAtlas[size_t(I)];
		// K is the share of the atlas side that one cell takes, and M an inset of 1.5 texels that
		// keeps filtering from drawing in the neighbouring faces. If a cell were 64 texels on a
		// side of 1024, a face starting at column 2 and 3 columns wide would run from 0.125 + M to
		// 0.3125 - M.
		const float K = float(CeldaDeAtlas) / float(LadoDelAtlas), M = 1.5f / float(LadoDelAtlas);
		const float Cx = float(x_de_atlas(Sitio)), Cy = float(y_de_atlas(Sitio));
		const RectanguloDeAtlas R = {K * Cx + M, K * Cy + M, K * (Cx + float(AtlasDeSenales.Columnas[size_t(I)])) - M,
		                             K * (Cy + float(AtlasDeSenales.Filas[size_t(I)])) - M};
		const std::array<geo::MallaGeo, 2> Modelo =
			modelo_de_senal_vial(Senal.Tipo, medida_de_rotulo(Senal, Grande != 0), R, Banderola, Portico, SinPoste);
		Lotes[0].AnadirPieza(Modelo[0], Posicion, Grados);
		Lotes[1].AnadirPieza(Modelo[1], Posicion, Grados);
		++Senales;
		return true;
	}

	void MallasDeEquipamiento::AnadirHito(const geo::Vector3d& Posicion, double Grados, std::span<const InstanciaDeHito> Bloques)
	{
		if (Bloques.empty()) return;
		// The blocks share the post's point; the piece stands there, on the post's ground.
		Lotes[2].AnadirPieza(modelo_de_hito(Bloques, Posicion.Z * 10.0), {Bloques[0].X * 0.1, Bloques[0].Y * 0.1, Posicion.Z}, Grados);
		const double R = Grados * 0.017453292519943295;
		registrar_pieza(0, Posicion, {std::cos(R), std::sin(R), 0});
		++Hitos;
	}

	void MallasDeEquipamiento::AnadirPoligono(const std::vector<geo::Vector3d>& Poligono)
	{
		// Fewer than three corners enclose no area, so they are neither painted nor counted.
		if (Poligono.size() < 3) return;
		pintar_area(Lotes[4], Poligono);
		++Poligonos;
	}
}
