#pragma once
// The material of a surface kind (0 Muro ... 13 Liso ... 20 Escollera) with its tint,
// roughness, metalness and tiling (one repetition of a painted texture per metre at 1).
// A kind with a complete scanned texture set takes the real-scan master while
// mulvo.TexturasReales is on; every other kind the procedural master with the kind's
// painted albedo and normal map. Callers never see which.
#include "CoreMinimal.h"

#include <cstdint>

// The surface kinds, by the names of their textures.
enum class SuperficieDeMaterial : std::uint8_t
{
	Muro, Teja, Asfalto, Madera, Corteza, Follaje, Piedra, Tierra, Cristal, Metal, Hierba,
	MaderaDesgastada, Arena, Liso, Hormigon, Galvanizado, Granito, Baldosa, Adoquin, Grava, Escollera
};
constexpr std::uint8_t codigo_de_superficie(SuperficieDeMaterial S) { return static_cast<std::uint8_t>(S); }

class UMaterialInstanceDynamic;
class UMaterialInterface;
class UObject;
class UTexture2D;

UMaterialInstanceDynamic* crear_material_de_superficie(uint8 Tipo, UObject* Outer, const FLinearColor& Tinte, float Rugosidad,
                                                       float Metalico, float Repeticion);

// The material of a surface kind laid over a mesh's own vertex colours (a town's walls and roofs
// in its palette): its tint divides out the mean colour of the kind's painted texture, so the
// mesh keeps the mean colours its builders gave it and shows the pattern's grain over them.
UMaterialInstanceDynamic* crear_material_sobre_colores(uint8 Tipo, UObject* Outer, float Rugosidad, float Metalico, float Repeticion);

// M drawn from the front of its faces only (null stays null): for the meshes whose faces' backs are
// never seen, closed ones (every back lies inside) and those only ever seen from the side they face.
UMaterialInstanceDynamic* de_una_cara(UMaterialInstanceDynamic* M);

// The road-surface asphalt (kind 2, not metallic, tiling 1) without painted marks.
UMaterialInstanceDynamic* crear_material_de_asfalto(UObject* Outer, const FLinearColor& Tinte, float Rugosidad);

namespace mulvo::escena
{
	// A scanned texture set: its name, folder under "/Game/Real/", the metres one repetition
	// covers and the mean luminance of its albedo.
	struct EscaneoReal
	{
		const char* Nombre;
		const char* Carpeta;
		float Escala;
		float Luminancia;
	};
	// The row of the kind's name; null for Follaje, Cristal, Liso and kinds above 20.
	const EscaneoReal* escaneo_de_superficie(uint8 Tipo);

	// A kind's scan as loaded, once per run: a kind missing any of its three textures stays
	// without one for the run.
	struct SuperficieReal
	{
		UTexture2D* Albedo = nullptr;
		UTexture2D* Normal = nullptr;
		UTexture2D* ORM = nullptr;
		const EscaneoReal* Escaneo = nullptr;
		bool Intentado = false;
	};
	// The complete loaded scan of the kind, or null.
	SuperficieReal* superficie_real(uint8 Tipo);
	// Forgets every kind's scan, as at the start of a run: what is found then is tried again.
	void olvidar_superficies_reales();

	struct DatosDeEscaneo
	{
		UTexture2D* Albedo = nullptr;
		UTexture2D* Normal = nullptr;
		UTexture2D* ORM = nullptr;
		float Escala = 0.f;
		float Luminancia = 0.f;
	};
	// True with the scan's textures, tile size and luminance while mulvo.TexturasReales is on and
	// the kind's scan is complete; Salida is left untouched otherwise.
	bool escaneo_real_de_superficie(uint8 Tipo, DatosDeEscaneo& Salida);
	inline bool textura_pintada_de_superficie(uint8 Tipo, DatosDeEscaneo& Salida) { return escaneo_real_de_superficie(Tipo, Salida); }

	// The real-scan master "/Game/Real/M_Real.M_Real", looked up once per run; null when absent.
	UMaterialInterface* maestro_real();
	bool texturas_reales_activas();
}
