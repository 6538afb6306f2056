/*
 * Creates dynamic material instances for numbered surface types, from a scanned texture set when
 * one is usable and from procedural textures otherwise. crear_material_de_superficie is the common
 * entry: it tries instancia_real first and takes a null result as the signal to build the
 * procedural instance. Scans are found by surface name in a constant table, loaded on the first
 * request into one slot per type, and kept rooted by that slot. The remaining creators work out a
 * tint or override parameters around the same entry, so a change there reaches them too.
 */
#include "Urbanismo/materiales_de_superficie.h"

#include "Consola/MulvoVariables.h"
#include "GeoDelMotor/texturas_del_motor.h"
#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/Texture.h"
#include "Urbanismo/texturas_procedurales.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace mulvo::escena;

namespace
{
	// The first string is matched against nombre_de_superficie and the second is the texture
	// folder; then come the scale that divides the repetition and the measured mean luminance that
	// divides the painted one. Lookup is by name, so the order of rows carries no meaning.
	constexpr EscaneoReal Escaneos[] = {
		{"Muro", "muro_enlucido_beige", 3.0f, 0.2732f},     {"Teja", "teja_arabe_barro", 2.5f, 0.1303f},
		{"Asfalto", "asfalto_gastado", 3.0f, 0.1139f},      {"Madera", "madera_tablones", 1.5f, 0.1156f},
		{"Corteza", "corteza_marron", 1.0f, 0.1087f},       {"Piedra", "piedra_muro", 1.8f, 0.0751f},
		{"Tierra", "tierra_seca", 4.0f, 0.2076f},           {"Metal", "metal_pintado", 2.0f, 0.2296f},
		{"Hierba", "hierba_pradera", 2.51f, 0.1232f},       {"MaderaDesgastada", "madera_intemperie", 2.0f, 0.0625f},
		{"Arena", "arena_fina", 1.5f, 0.313f},              {"Hormigon", "hormigon_visto", 2.0f, 0.0875f},
		{"Galvanizado", "acero_galvanizado", 1.0f, 0.2427f}, {"Granito", "granito_bordillo", 2.0f, 0.138f},
		{"Baldosa", "baldosa_acera", 1.8f, 0.21f},          {"Adoquin", "adoquin_granito", 2.0f, 0.2789f},
		{"Grava", "balasto_grava", 2.0f, 0.133f},           {"Escollera", "escollera_roca", 1.8f, 0.1782f},
	};

	// Held for the run: materials keep pointing at the textures.
	void sostener(UTexture2D*& Campo, UTexture2D* Nueva)
	{
		// The outgoing texture must leave the root set before the pointer is overwritten, because
		// afterwards the slot can no longer reach it. Passing null therefore only releases.
		if (Campo && Campo != Nueva) Campo->RemoveFromRoot();
		Campo = Nueva;
		if (Campo) Campo->AddToRoot();
	}

	// The first path that loads wins, so the order is the preference. Nothing is cached here: each
	// call walks the list again.
	UMaterialInterface* maestro_procedural()
	{
		for (const char* Ruta : {"/Game/Materiales/M_Props.M_Props", "/Game/Materiales/M_Terreno.M_Terreno",
		                         "/Engine/EngineDebugMaterials/VertexColorMaterial.VertexColorMaterial"})
			if (UMaterialInterface* M = CargarActivo<UMaterialInterface>(Ruta)) return M;
		return UMaterial::GetDefaultMaterial();
	}

	// Null covers every reason not to use a scan: the switch is off, the set is incomplete, or the
	// master or the instance is not there. The caller's roughness is not a parameter, so it only
	// influences the procedural route.
	UMaterialInstanceDynamic* instancia_real(uint8 Tipo, UObject* Outer, const FLinearColor& Tinte, float Metalico, float Repeticion)
	{
		if (!texturas_reales_activas()) return nullptr;
		SuperficieReal* S = superficie_real(Tipo);
		UMaterialInterface* Maestro = S ? maestro_real() : nullptr;
		UMaterialInstanceDynamic* M = Maestro ? UMaterialInstanceDynamic::Create(Maestro, Outer) : nullptr;
		if (!M) return nullptr;
		M->SetTextureParameterValue(FName("AlbedoReal"), S->Albedo);
		M->SetTextureParameterValue(FName("NormalReal"), S->Normal);
		M->SetTextureParameterValue(FName("ORMReal"), S->ORM);
		M->SetVectorParameterValue(FName("Tinte"), Tinte);
		// The scan brought to the procedural texture's mean brightness.
		const float Medida = S->Escaneo->Luminancia, Pintada = luminancia_de_superficie(Tipo);
		// A scan measured at 0.1 under a pattern painted at 0.2 gets a gain of 2. The clamp keeps
		// extreme pairs between a quarter and four times, and a luminance of zero on either side
		// leaves the gain at 1 instead of dividing by it.
		M->SetScalarParameterValue(FName("Ganancia"), Medida > 0.f && Pintada > 0.f ? std::clamp(Pintada / Medida, 0.25f, 4.f) : 1.f);
		const float Escala = S->Escaneo->Escala;
		// A repetition of 1 on the roof scan, whose scale is 2.5, becomes a tiling of 0.4.
		M->SetScalarParameterValue(FName("Tiling"), Escala > 0.f ? Repeticion / Escala : Repeticion);
		M->SetScalarParameterValue(FName("Metallic"), Metalico);
		// Only asphalt carries road markings. Their tiling takes the repetition undivided, so they
		// do not follow the scan's scale.
		if (Tipo == 2)
			if (UTexture2D* Marcas = textura_de_marcas_viales())
			{
				M->SetTextureParameterValue(FName("Marcas"), Marcas);
				M->SetScalarParameterValue(FName("TilingMarcas"), Repeticion);
				M->SetScalarParameterValue(FName("UsarMarcas"), 1.f);
			}
		return M;
	}
}

namespace mulvo::escena
{
	// Null means either a type without a name or a name without a scan. The result points into the
	// constant table, so it stays valid for the whole run.
	const EscaneoReal* escaneo_de_superficie(uint8 Tipo)
	{
		const char* Nombre = nombre_de_superficie(Tipo);
		if (!*Nombre) return nullptr;
		for (const EscaneoReal& E : Escaneos)
			if (std::strcmp(E.Nombre, Nombre) == 0) return &E;
		return nullptr;
	}

	namespace
	{
		std::array<SuperficieReal, TiposDeSuperficie>& ranuras_reales()
		{
			// A function static keeps the slots at one address, which the pointers handed out by
			// superficie_real depend on.
			static std::array<SuperficieReal, TiposDeSuperficie> Ranuras;
			return Ranuras;
		}
	}

	void olvidar_superficies_reales()
	{
		for (SuperficieReal& S : ranuras_reales())
		{
			// Releasing comes before the reset below: clearing the slot first would lose the
			// pointers while the textures stayed rooted. The reset also clears Intentado, so the
			// next request loads the set again.
			sostener(S.Albedo, nullptr);
			sostener(S.Normal, nullptr);
			sostener(S.ORM, nullptr);
			S = SuperficieReal{};
		}
	}

	SuperficieReal* superficie_real(uint8 Tipo)
	{
		if (Tipo >= TiposDeSuperficie) return nullptr;
		SuperficieReal& S = ranuras_reales()[Tipo];
		if (!S.Intentado)
		{
			// Tried once: a texture added later is not picked up during the run.
			S.Intentado = true;
			S.Escaneo = escaneo_de_superficie(Tipo);
			if (S.Escaneo)
			{
				const FString Carpeta(S.Escaneo->Carpeta);
				sostener(S.Albedo, textura_real_de_superficie(Carpeta, "D"));
				sostener(S.Normal, textura_real_de_superficie(Carpeta, "N"));
				sostener(S.ORM, textura_real_de_superficie(Carpeta, "ORM"));
			}
		}
		// A set counts only when all three maps are there. With one missing, the others stay
		// rooted in the slot but callers get null.
		return S.Escaneo && S.Albedo && S.Normal && S.ORM ? &S : nullptr;
	}

	// The variable is read on every call, so a change affects materials created afterwards and not
	// those that exist. It has to be called from the game thread.
	bool texturas_reales_activas() { return mulvo::consola::CVarTexturasReales.GetValueOnGameThread() != 0; }

	bool escaneo_real_de_superficie(uint8 Tipo, DatosDeEscaneo& Salida)
	{
		// Salida is written only on success; after a false result it still holds whatever the
		// caller put there.
		if (!texturas_reales_activas()) return false;
		const SuperficieReal* S = superficie_real(Tipo);
		if (!S) return false;
		Salida.Albedo = S->Albedo;
		Salida.Normal = S->Normal;
		Salida.ORM = S->ORM;
		Salida.Escala = S->Escaneo->Escala;
		Salida.Luminancia = S->Escaneo->Luminancia;
		return true;
	}

	UMaterialInterface* maestro_real()
	{
		// The outcome of the first load is kept even when it is null, so a failed load is not
		// tried again.
		static UMaterialInterface* Maestro = [] {
			UMaterialInterface* M = CargarActivo<UMaterialInterface>("/Game/Real/M_Real.M_Real");
			if (M) M->AddToRoot();
			return M;
		}();
		return Maestro;
	}
}

// Rugosidad, the specular level, the normal strength and the translucency of type 8 apply to the
// procedural instance alone; a scanned one is returned before they are set.
UMaterialInstanceDynamic* crear_material_de_superficie(uint8 Tipo, UObject* Outer, const FLinearColor& Tinte, float Rugosidad,
                                                       float Metalico, float Repeticion)
{
	if (UMaterialInstanceDynamic* Real = instancia_real(Tipo, Outer, Tinte, Metalico, Repeticion)) return Real;
	UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(maestro_procedural(), Outer);
	if (!M) return nullptr;
	if (UTexture2D* Albedo = textura_de_color_de_superficie(Tipo)) M->SetTextureParameterValue(FName("Albedo"), Albedo);
	if (UTexture2D* Normal = textura_normal_de_superficie(Tipo)) M->SetTextureParameterValue(FName("Normal"), Normal);
	M->SetVectorParameterValue(FName("Tinte"), Tinte);
	M->SetScalarParameterValue(FName("Roughness"), Rugosidad);
	M->SetScalarParameterValue(FName("Metallic"), Metalico);
	M->SetScalarParameterValue(FName("Specular"), 0.04f);
	M->SetScalarParameterValue(FName("Tiling"), Repeticion);
	M->SetScalarParameterValue(FName("NormalFuerza"), 0.5f);
	M->SetScalarParameterValue(FName("Humedad"), 0.f);
	M->SetScalarParameterValue(FName("Cubierta"), 0.f);
	// The glass pattern's alpha lets what is behind it show through.
	if (Tipo == 8) M->BlendMode = BLEND_Translucent;
	return M;
}

// Null passes through, so it can wrap a creator call directly. The instance itself is changed, not
// a copy.
UMaterialInstanceDynamic* de_una_cara(UMaterialInstanceDynamic* M)
{
	if (M) M->bDosCaras = false;
	return M;
}

UMaterialInstanceDynamic* crear_material_sobre_colores(uint8 Tipo, UObject* Outer, float Rugosidad, float Metalico, float Repeticion)
{
	// A scan is matched to the painted pattern's brightness, so the same tint serves it.
	const std::array<float, 3> Media = color_medio_de_superficie(Tipo);
	// The tint is the reciprocal of the pattern's mean: a channel averaging 0.25 gets 4, and the
	// product averages 1. The floor of 0.001 limits the tint to 1000 and avoids a division by zero
	// for a black channel.
	const auto inversa = [](float C) { return 1.f / std::max(C, 1e-3f); };
	const FLinearColor Tinte(inversa(Media[0]), inversa(Media[1]), inversa(Media[2]), 1.f);
	return crear_material_de_superficie(Tipo, Outer, Tinte, Rugosidad, Metalico, Repeticion);
}

UMaterialInstanceDynamic* crear_material_de_asfalto(UObject* Outer, const FLinearColor& Tinte, float Rugosidad)
{
	UMaterialInstanceDynamic* M = crear_material_de_superficie(2, Outer, Tinte, Rugosidad, 0.f, 1.f);
	if (!M) return nullptr;
	// Undoes the markings that instancia_real switches on for type 2, so this must come after the
	// creation.
	M->SetScalarParameterValue(FName("UsarMarcas"), 0.f);
	// The road meshes paint their own lines: their asphalt is the grain alone.
	static UTexture2D* SinMarcas = [] {
		UTexture2D* T = lienzo_de_asfalto_sin_marcas().CrearTextura("T_Mulvo_AsfaltoSinMarcas", true);
		if (T) T->AddToRoot();
		return T;
	}();
	// This replaces the painted pattern of the procedural route; the scan sits in AlbedoReal and
	// is not affected.
	if (SinMarcas) M->SetTextureParameterValue(FName("Albedo"), SinMarcas);
	return M;
}
