#pragma once
// The painted textures of the 21 surface kinds (0 Muro ... 20 Escollera): each kind's
// pattern on a 512 x 512 canvas, its albedo and normal textures made once and cached, the
// road-marking overlay, the mean luminance of a pattern, and square textures from a mip chain.
#include "Geo/texturas_de_superficie.h"
#include "CoreMinimal.h"

#include <array>
#include <cstdint>
#include <vector>

class UTexture2D;

namespace mulvo::escena
{
	inline constexpr uint8_t TiposDeSuperficie = 21;

	// The kind's name ("Muro", "Teja" ... "Escollera"); "" above 20.
	const char* nombre_de_superficie(uint8_t Tipo);
	// The kind's texture name ("T_Mulvo_Muro" ...); "T_Mulvo_Gen" above 20.
	const char* textura_de_superficie(uint8_t Tipo);

	// Overwrites the canvas with the kind's pattern; a kind above 20 leaves it as it is.
	void pintar_superficie(uint8_t Tipo, LienzoDeTextura& Lienzo);
	// The asphalt grain with its light specks, and with the centre dashes and edge lines when asked.
	void pintar_asfalto(LienzoDeTextura& Lienzo, bool bConMarcas);
	// The centre dashes and edge lines alone, over what the canvas holds.
	void pintar_marcas_viales(LienzoDeTextura& Lienzo);
	// The mean linear colour (red, green, blue) of the kind's pattern, asphalt without its
	// markings, measured once per kind; zeros above 20.
	std::array<float, 3> color_medio_de_superficie(uint8_t Tipo);
	// The mean linear luminance of that colour; 0 above 20.
	float luminancia_de_superficie(uint8_t Tipo);
	// How strongly the kind's pattern bends its normal map.
	float fuerza_de_normales(uint8_t Tipo);

	// Engine textures, game thread only. Null above 20 or when the engine refuses a texture.
	// Albedo and normal maps are held weakly: a collected one is made again from the kind's
	// canvases, painted once per run and kept.
	UTexture2D* textura_de_color_de_superficie(uint8_t Tipo);
	UTexture2D* textura_normal_de_superficie(uint8_t Tipo);
	// Paints the kind's albedo and normal canvases (and measures its mean colour) ahead, on any
	// thread: the kind's textures then only copy them, and a town built on a worker spares the
	// game thread the painting. Nothing for a kind painted already; a thread asking for a kind
	// being painted waits for that painting.
	void adelantar_texturas_de_superficie(uint8_t Tipo);
	// Every kind's, each on a worker, launched once a run (later calls do nothing): for a wait that
	// has the workers' spare time ahead of the first builds that ask for them on the game thread.
	void adelantar_texturas_de_superficies();
	// The asphalt grain without its marks, painted once on any thread (ahead with kind 2) and kept.
	const LienzoDeTextura& lienzo_de_asfalto_sin_marcas();
	// The markings over full transparency, "T_Mulvo_MarcasViales", made once and kept.
	UTexture2D* textura_de_marcas_viales();
	// A transient sRGB square of side Lado with every level of an RGBA8 chain (cadena_de_mips),
	// trilinear, clamped.
	UTexture2D* textura_desde_mips(const std::vector<std::vector<uint8_t>>& Cadena, int32_t Lado);
	// The chain's levels turned to the texture's BGRA bytes, on any thread (a level shorter than
	// its side is padded with transparent black) ...
	std::vector<TArray<uint8>> mips_en_bgra(const std::vector<std::vector<uint8_t>>& Cadena, int32_t Lado);
	// ... and the texture made from them on the game thread, which then only moves them in: a
	// 4096 atlas costs no copy there. Null for an empty chain or a bad side.
	UTexture2D* textura_desde_mips_bgra(std::vector<TArray<uint8>>&& Niveles, int32_t Lado);

	// The 256 x 256 runtime texture of a procedural pattern kind, made once and kept (rooted) for
	// the run; null, caching nothing, when the engine cannot make it.
	UTexture2D* textura_procedural(uint8 Tipo);
}
