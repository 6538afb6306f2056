#include "Slate/Widgets.h"

#include "Core/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <mutex>

namespace
{
	const char* Carpetas[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/"};

	// The two faces, opened once; measuring is done under a lock (FreeType faces are not shared safely).
	struct FMedidor
	{
		std::mutex Cerrojo;
		FT_Library Biblioteca = nullptr;
		FT_Face Caras[2] = {nullptr, nullptr};
		FString Rutas[2];
		std::map<uint64, float> Avances; // face, pixels and code point
		std::map<uint64, float> Lineas;  // face and pixels

		FMedidor()
		{
			if (FT_Init_FreeType(&Biblioteca) != 0) return;
			const char* Ficheros[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
			for (int32 I = 0; I < 2; ++I)
				for (const char* Carpeta : Carpetas)
				{
					const FString Ruta = FString(Carpeta) + Ficheros[I];
					if (FT_New_Face(Biblioteca, *Ruta, 0, &Caras[I]) == 0)
					{
						Rutas[I] = Ruta;
						break;
					}
					Caras[I] = nullptr;
				}
		}
		~FMedidor()
		{
			for (FT_Face C : Caras)
				if (C) FT_Done_Face(C);
			if (Biblioteca) FT_Done_FreeType(Biblioteca);
		}
	};

	FMedidor& Medidor()
	{
		static FMedidor M;
		return M;
	}
}

const FString& RutaDeFuente(bool bNegrita) { return Medidor().Rutas[bNegrita ? 1 : 0]; }

FVector2D MedirTexto(const FString& Texto, const FSlateFontInfo& Fuente)
{
	FMedidor& M = Medidor();
	const int32 Cual = Fuente.EsNegrita() && M.Caras[1] ? 1 : 0;
	FT_Face Cara = M.Caras[Cual];
	// The renderer draws at whole pixel sizes; measure at the same.
	const int32 Pixeles = std::clamp(int32(std::lround(Fuente.PixelesDeEm())), 1, 512);
	const TArray<uint32> Cs = CodigosDe(Texto.Utf8());
	if (!Cara) return {0.6 * Pixeles * Cs.Num(), 1.2 * Pixeles};
	std::lock_guard<std::mutex> G(M.Cerrojo);
	const uint64 Tam = (uint64(Cual) << 40) | (uint64(Pixeles) << 32);
	FT_Set_Pixel_Sizes(Cara, 0, FT_UInt(Pixeles));
	float& Linea = M.Lineas[Tam];
	if (Linea == 0) Linea = float(Cara->size->metrics.ascender - Cara->size->metrics.descender) / 64.f;
	double Ancho = 0;
	for (uint32 C : Cs)
	{
		auto [It, bNuevo] = M.Avances.try_emplace(Tam | C, 0.f);
		if (bNuevo && FT_Load_Char(Cara, C, FT_LOAD_DEFAULT) == 0) It->second = std::round(float(Cara->glyph->advance.x) / 64.f);
		Ancho += It->second;
	}
	return {Ancho, Linea};
}
