#pragma once
// Runtime textures on the GPU: each UTexture2D is uploaded on first use and again only
// when its pixels change (its version moves), with its mip chain built by the driver when
// asked for; textures not used since the last pruning are let go.
#include "ContextoGL.h"

class UTexture2D;

class FTexturasGL
{
public:
	// The texture's GL name, uploaded when new or changed; 0 for a null or empty texture.
	GLuint De(const UTexture2D* T, bool bMips);
	// The mean colour of its first level, linear, as its smallest level shows it far away; white for none.
	FLinearColor Media(const UTexture2D* T);
	// Lets go of every texture not asked for since the last call.
	void Podar();
	void Terminar();
	int32 Num() const { return Texturas.Num(); }
	int32 Subidas = 0;       // uploads made since start, whole or of changed pixels
	int64 FilasSubidas = 0;  // the rows those uploads carried

private:
	struct FTextura { GLuint Nombre = 0; uint64 Version = 0; int32 Ancho = 0, Alto = 0; bool bMips = false; bool bUsada = false; };
	TMap<uint64, FTextura> Texturas;
	struct FMedia { uint64 Version = 0; FLinearColor Color; bool bHecha = false, bUsada = false; };
	TMap<uint64, FMedia> Medias;
};
