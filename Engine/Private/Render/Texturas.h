#pragma once
// Runtime textures on the GPU: each UTexture2D is uploaded on first use and again only
// when its pixels change (its version moves), with its mip chain when asked for; textures not
// used for a while, or whose texture is gone, are let go.
#include "ContextoGL.h"
#include "Objects/Object.h"
#include "Platform/Tasks.h"
#include "Render/Texture.h"

#include <memory>

class UTexture2D;

class FTexturasGL
{
public:
	// The texture's GL name, uploaded when new or changed; 0 for a null or empty texture.
	GLuint De(const UTexture2D* T, bool bMips);
	// It holds a whole first level of its size (De uploads nothing else).
	static bool ConPixeles(const UTexture2D* T);
	// Its first upload takes a storage made ahead of its side (Adelantar), if one is left: square, sRGB.
	static bool DeAlmacenAdelantado(const UTexture2D& T) { return T.SRGB && T.GetSizeX() == T.GetSizeY(); }
	// The mean colour of its first level, linear, as its smallest level shows it far away; white for none.
	FLinearColor Media(const UTexture2D* T);
	// Lets go of every texture whose texture is gone, or not asked for in the last PodasDeGracia
	// calls: one hidden for a frame or two (left out by occlusion, out of view while turning) is
	// not uploaded again when it shows, which is a new mip chain built, and the driver's wait for
	// what the picture has sent so far, in the middle of a frame.
	void Podar();
	static constexpr int32 PodasDeGracia = 240;
	void Terminar();
	// A new texture's mip chain: the driver's own generation (glGenerateMipmap) draws each level from
	// the one before, so the software rasteriser first fills in every picture and map sent so far; a
	// first upload in the middle of a frame waited there for all of it. Once the driver's sRGB
	// conversions are read (LeerConversion, on its thread with nothing bound that matters) a new
	// texture whose sides are powers of two gets its levels made on the CPU as the driver makes them
	// (CadenaDeMips), each uploaded with its own glTexImage2D into storage no picture reads yet, which
	// waits for nothing. Preparar starts that work on a worker ahead of De; De makes what was not
	// started, on the pool. A texture changed since its first upload goes to the driver as before.
	void LeerConversion();
	void Preparar(const UTexture2D* T);
	// The workers copy the first level of those started (a town's textures, tens of megabytes, were
	// copied on the frame's thread as the frame met them): the copies are waited for before the game
	// goes on, which may change or free the pixels they read.
	void EsperarCopias();
	// A window's frames upload a new texture larger than TexelesPorParte (0: none is) in parts of about as
	// many texels, a frame's at a time, into storage no picture reads until the last is in: its first level
	// in bands of rows, then the levels a worker made (the whole of a 2048² chain in one frame held that
	// frame for 20–40 ms). Until then AlDia is false, and what draws with it waits (the meshes of the walk);
	// De, asked for it meanwhile (a picture read back), sends the rest at once.
	int64 TexelesPorParte = 0;
	bool PorPartes(const UTexture2D* T) const; // new and large: it goes in parts
	void EmpezarPorPartes(const UTexture2D* T);
	// The next parts of those started, about Texeles texels of them (at least one part); the texels sent.
	int64 SeguirPorPartes(int64 Texeles);
	bool HayPorPartes() const { return PorPartesEnCurso > 0; }
	// Holds Numero storages made ahead for mipmapped sRGB textures of Lado² (with the chain of levels, as
	// their first upload would make it), making or letting go of what differs from that side's; the texture
	// bound is left as it was. One going up in parts (its first part) or whole (De) takes one of its side.
	void Adelantar(int32 Lado, int32 Numero);
	int32 NumAdelantados() const;
	int32 AlmacenesAlSubir = 0; // storages of textures in parts made at their first part, since start
	int32 Num() const { return Texturas.Num(); }
	// Held and holding the texture's pixels as they are now: De would upload nothing.
	bool AlDia(const UTexture2D* T) const;
	int32 Subidas = 0;       // uploads made since start, whole or of changed pixels
	int64 FilasSubidas = 0;  // the rows those uploads carried

private:
	struct FPreparada;
	struct FPorPartes
	{
		uint64 Version = 0;
		std::shared_ptr<FPreparada> Cadena; // its levels after the first, made on a worker
		bool bAsignada = false; // the storage made (the first level's, which holds the chain)
		int32 Filas = 0;        // of the first level, sent
		int32 Niveles = 0;      // of the chain, sent
	};
	struct FTextura
	{
		GLuint Nombre = 0; uint64 Version = 0; int32 Ancho = 0, Alto = 0; bool bMips = false; bool bUsada = false;
		int32 SinUsar = 0; // prunings since it was last asked for
		TWeakObjectPtr<UTexture2D> Textura;
		std::shared_ptr<FPorPartes> Partes; // going up in parts
	};
	int32 PorPartesEnCurso = 0;
	struct FAdelantados
	{
		int32 Lado = 0;
		TArray<GLuint> Nombres;
	};
	TArray<FAdelantados> Adelantados; // storages made ahead, by side (Adelantar)
	// A storage made ahead for T's side (an sRGB texture of square sides), taken as E's name (E's own let
	// go) and bound; false where none is left.
	bool TomarAdelantado(FTextura& E, const UTexture2D& T);
	// Of more texels than a part holds: new, it goes up in parts (PorPartes says whether it can).
	bool DeTamanoParaIrPorPartes(const UTexture2D& T) const { return TexelesPorParte > 0 && int64(T.GetSizeX()) * T.GetSizeY() > TexelesPorParte; }
	int32 PodasSinAdelantado = 0; // prunings since one was made or taken; past PodasDeAdelantados the rest go
	static constexpr int32 PodasDeAdelantados = 3600;
	// Sends parts of E's upload, about Texeles texels (at least one part), or all that is left; true once in.
	bool SubirPartes(FTextura& E, const UTexture2D& T, int64& Texeles, bool bTodo);
	void Parametros(const UTexture2D& T, bool bMips);
	std::shared_ptr<FPreparada> Lanzar(const UTexture2D& T);
	TMap<uint64, FTextura> Texturas;
	struct FMedia { uint64 Version = 0; FLinearColor Color; bool bHecha = false, bUsada = false; };
	TMap<uint64, FMedia> Medias;
	std::unique_ptr<FConversionSRGB> Conversion; // the driver's, once read
	bool MipsEnCPU(const UTexture2D* T) const;
	struct FCadena
	{
		TArray<uint8> Pixeles; // a copy of the first level, which the worker reads
		TArray<TArray<uint8>> Niveles;
		// Pixeles and Niveles turned from BGRA to RGBA, and Pixeles kept for the upload: the driver takes
		// RGBA texels as they are, and turns BGRA ones texel by texel on the thread that uploads them.
		bool bRGBA = false;
	};
	TArray<UE::Tasks::FTask> Copias; // of first levels into chains started, until EsperarCopias
	struct FPreparada
	{
		uint64 Version = 0;
		std::shared_ptr<FCadena> Cadena; // the task holds it too
		UE::Tasks::FTask Tarea;
		bool bUsada = false;
	};
	TMap<uint64, std::shared_ptr<FPreparada>> Preparadas;
};
