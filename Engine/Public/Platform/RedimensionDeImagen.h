#pragma once
// Resizing 8-bit BGRA pictures. Colours are averaged in linear light (the bytes are
// sRGB), so a reduced picture keeps the brightness of the original; the result is opaque.
#include "CoreMinimal.h"

namespace FRedimensionDeImagen
{
	// Each output pixel is the area-weighted mean of the source pixels it covers.
	// False (and Salida empty) when a size is not positive or the buffer is too short.
	bool RedimensionarBGRA(const uint8* BGRA, size_t Bytes, int32 Ancho, int32 Alto, int32 NuevoAncho, int32 NuevoAlto, TArray<uint8>& Salida);
}
