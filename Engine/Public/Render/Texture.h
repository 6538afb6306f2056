#pragma once
// Runtime textures: pixels kept in memory (8-bit BGRA or RGBA) for the renderer and tests.
#include "Objects/Object.h"

enum EPixelFormat : uint8 { PF_B8G8R8A8, PF_R8G8B8A8 };
enum TextureFilter : uint8 { TF_Default, TF_Nearest, TF_Bilinear, TF_Trilinear };
enum TextureAddress : uint8 { TA_Wrap, TA_Clamp, TA_Mirror };
enum TextureCompressionSettings : uint8 { TC_Default, TC_Normalmap, TC_Masks, TC_Grayscale };

class UTexture : public UObject
{
	MULVO_CLASS(UTexture, UObject)
public:
	bool SRGB = true;
	TextureFilter Filter = TF_Default;
	TextureAddress AddressX = TA_Wrap, AddressY = TA_Wrap;
	TextureCompressionSettings CompressionSettings = TC_Default;
};

class UTexture2D : public UTexture
{
	MULVO_CLASS(UTexture2D, UTexture)
public:
	// A transient texture of the size; null for sizes out of 1..8192.
	static UTexture2D* CreateTransient(int32 Ancho, int32 Alto, EPixelFormat Formato = PF_B8G8R8A8, FName Nombre = NAME_None);
	// Its pixels, when large, are given back on a worker: a destroyed actor's textures go on the game thread.
	~UTexture2D() override;
	// The same, taking over mip 0 filled beforehand (on any thread); null as above, or when the
	// pixels are not Ancho * Alto * 4 bytes.
	static UTexture2D* CreateTransient(int32 Ancho, int32 Alto, EPixelFormat Formato, FName Nombre, TArray<uint8>&& Mip0);
	// The texture asset at an object path "/Game/Folder/Name.Name": one mounted there, else read from the content
	// folder as Folder/Name.png and kept for later calls; null, quietly, when there is none.
	static UTexture2D* CargarAsset(const FString& RutaDeObjeto);
	int32 GetSizeX() const { return Ancho; }
	int32 GetSizeY() const { return Alto; }
	EPixelFormat GetPixelFormat() const { return Formato; }
	// Mip 0, Ancho * Alto * 4 bytes, rows top to bottom.
	uint8* LockMip0() { return Pixeles.GetData(); }
	void UnlockMip0() { CambioEntero(); }
	const TArray<uint8>& Mip0() const { return Pixeles; }
	// Mip 0 swapped whole for pixels filled beforehand (on any thread): the old pixels come back in
	// Nuevos, to be freed where it costs nothing. False, and nothing changed, when they are not Ancho * Alto * 4 bytes.
	bool CambiarMip0(TArray<uint8>& Nuevos);
	// Copies a region of rows (pitch Ancho * 4) into mip 0.
	void ActualizarRegion(int32 X, int32 Y, int32 W, int32 H, const uint8* Datos, int32 PasoDeFila);
	void UpdateResource() { CambioEntero(); }
	uint64 GetVersion() const { return Version; } // changes whenever the pixels may have changed
	// The rows [Desde, Hasta) that hold every change made since the version Desde a copy was
	// taken at, when all of them were regions (ActualizarRegion) still on record; false when the
	// whole texture may have changed since (or nothing did), so that a copy is taken again whole.
	bool FilasCambiadasDesde(uint64 VersionDeLaCopia, int32& Desde, int32& Hasta) const;
	// Levels after the first, each added with its side (half the one before, at least 1) and
	// zeroed; a texture made from a mip chain carries all its levels. Null for a bad side.
	uint8* AnadirMip(int32 Lado);
	// The same, taking over a level filled beforehand (on any thread); false, and nothing added,
	// for a bad side or when the bytes are not Lado * Lado * 4.
	bool AnadirMip(int32 Lado, TArray<uint8>&& Nivel);
	int32 GetNumMips() const { return 1 + Mips.Num(); }
	// Level I (0 is Mip0), Lado * Lado * 4 bytes; empty for a level the texture lacks.
	const TArray<uint8>& Mip(int32 I) const;

private:
	void CambioEntero();

	int32 Ancho = 0, Alto = 0;
	EPixelFormat Formato = PF_B8G8R8A8;
	TArray<uint8> Pixeles;
	TArray<TArray<uint8>> Mips;
	uint64 Version = 0;
	// The last regions changed, oldest first: the version each made and its rows. Every change
	// after RegistroDesde is among them.
	struct FFilasCambiadas { uint64 Version; int32 Desde, Hasta; };
	TArray<FFilasCambiadas> Registro;
	uint64 RegistroDesde = 0;
};

// A mip chain built on the CPU the way the software rasteriser's own generation builds it: each
// texel of a level the two-step filter of the 2x2 below it (2x1 or 1x2 where a side is 1), across
// first, then down, each step halfway between its two; 8-bit channels rounded at each step, sRGB
// colour through linear light in floats, with the driver's conversions either way.
struct FConversionSRGB
{
	float ALineal[256] = {};  // each 8-bit sRGB value in linear light
	// Linear light to 8-bit sRGB in steps: from Umbral[I] (increasing) on, values are written as Codigo[I],
	// below the first as 0. An approximate conversion may step back down now and then: more than 255 steps.
	static constexpr int32 MaximoDeCambios = 1024;
	float Umbral[MaximoDeCambios] = {};
	uint8 Codigo[MaximoDeCambios] = {};
	int32 Cambios = 0;
	uint8 ASRGB(float Lineal) const
	{
		// The steps are in increasing order: the code is that of the last one the value reaches. Lineal * Tramos is
		// exact (a power of two), so the value's span starts at or below it and the next span above it.
		if (bIndexada && Lineal >= 0.f && Lineal <= 1.f)
		{
			int32 I = Primero[int32(Lineal * float(Tramos))];
			while (I < Cambios && Umbral[I] <= Lineal) ++I;
			return I == 0 ? 0 : Codigo[I - 1];
		}
		return BuscarSRGB(Lineal);
	}
	// Once the steps are in, Indexar notes for each span [K/Tramos, (K+1)/Tramos) of 0..1 how many steps
	// lie at or below its start, so a value is looked up from there over the few steps within its span
	// instead of searched among all of them (the same code either way).
	static constexpr int32 Tramos = 4096;
	uint16 Primero[Tramos + 1] = {};
	bool bIndexada = false;
	void Indexar();
	uint8 BuscarSRGB(float Lineal) const; // among every step
	// The conversion of the sRGB formulas, rounded to nearest, not indexed: what a driver's own comes close to.
	static FConversionSRGB DeLasFormulas();
};
// Every level halves each side above 1 exactly (sides powers of two), as the chain above is made.
bool MipsPorMitades(int32 Ancho, int32 Alto);
// The level after one of that size, 4 bytes a texel (the fourth alpha, the others colour), its rows
// [FilaDesde, FilaHasta) of the smaller level's (all for -1).
void ReducirMip(const uint8* Origen, int32 Ancho, int32 Alto, bool bSRGB, const FConversionSRGB& C, uint8* Destino, int32 FilaDesde = 0,
                int32 FilaHasta = -1);
// Every level after the first, to 1 x 1, each half the one before (MipsPorMitades); with bRepartir
// a large first level is made on the task pool and this thread together.
void CadenaDeMips(const uint8* Nivel0, int32 Ancho, int32 Alto, bool bSRGB, const FConversionSRGB& C, TArray<TArray<uint8>>& Niveles,
                  bool bRepartir = false);
