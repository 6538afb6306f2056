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

namespace
{
	// Width and line height of the text in a face at a whole pixel size; null without the face.
	bool Medir(const FString& Texto, int32 Cual, int32 Pixeles, FVector2D& Medida)
	{
		FMedidor& M = Medidor();
		FT_Face Cara = M.Caras[Cual];
		if (!Cara) return false;
		const TArray<uint32> Cs = CodigosDe(Texto.Utf8());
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
		Medida = {Ancho, Linea};
		return true;
	}
}

FVector2D MedirTexto(const FString& Texto, const FSlateFontInfo& Fuente)
{
	FMedidor& M = Medidor();
	const int32 Cual = Fuente.EsNegrita() && M.Caras[1] ? 1 : 0;
	// The renderer draws at whole pixel sizes; measure at the same.
	const int32 Pixeles = std::clamp(int32(std::lround(Fuente.PixelesDeEm())), 1, 512);
	FVector2D D;
	if (Medir(Texto, Cual, Pixeles, D)) return D;
	return {0.6 * Pixeles * CodigosDe(Texto.Utf8()).Num(), 1.2 * Pixeles};
}

FVector2D MedirTextoDelLienzo(const FString& Texto)
{
	FMedidor& M = Medidor();
	FT_Face Cara = M.Caras[0];
	FVector2D D;
	if (Cara)
	{
		// The em size the renderer gives canvas text at scale 1: a line 16 pixels high.
		const float LineaEnEm = float(Cara->ascender - Cara->descender) / float(std::max<int32>(Cara->units_per_EM, 1));
		const int32 Pixeles = std::clamp(int32(std::lround(16.f / LineaEnEm)), 1, 512);
		if (Medir(Texto, 0, Pixeles, D)) return {D.X, 16.0};
	}
	return {8.0 * CodigosDe(Texto.Utf8()).Num(), 16.0};
}
