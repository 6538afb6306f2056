#pragma once
// PNG encoding and decoding of 8-bit BGRA pixel buffers (rows top to bottom).
#include "CoreMinimal.h"

struct FImagenBGRA
{
	int32 Ancho = 0;
	int32 Alto = 0;
	TArray<uint8> Pixeles; // Ancho * Alto * 4 bytes, B, G, R, A
	FColor Pixel(int32 X, int32 Y) const;
};

namespace FPng
{
	// False when the sizes and the buffer disagree.
	bool Codificar(const uint8* BGRA, int32 Ancho, int32 Alto, TArray<uint8>& Salida);
	bool Decodificar(const TArray<uint8>& Datos, FImagenBGRA& Imagen);
	// Refuses (false) a path where a folder or a file that is not a PNG stands: a picture replaces
	// only a picture.
	bool Guardar(const FString& Ruta, const uint8* BGRA, int32 Ancho, int32 Alto);
	// Why a picture may not be written there (a folder, a file that is not a PNG), empty when it may.
	FString MotivoParaNoEscribir(const FString& Ruta);
	bool Cargar(const FString& Ruta, FImagenBGRA& Imagen);
}
