#pragma once
// Writing a file so that a crash or power cut leaves either the old file or the new
// one, never a mix: the bytes go to "<path>.tmp", which is synced to disk, renamed
// over the path, and the folder is synced so that the rename itself is kept.
#include "CoreMinimal.h"

namespace FEscrituraDurable
{
	// Creates the folder when missing. On failure the old file is left as it was and no
	// temporary file stays behind.
	bool Escribir(const FString& Ruta, const void* Datos, size_t Bytes);
	// The text as UTF-8, optionally after a byte-order mark.
	bool EscribirTexto(const FString& Ruta, const FString& Texto, bool bConBOM = false);
}
