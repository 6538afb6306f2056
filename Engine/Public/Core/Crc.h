#pragma once
// CRC-32 (the IEEE polynomial, reflected, as zlib's crc32 computes it).
#include "Core/Types.h"

#include <cstddef>

namespace FCrc
{
	// Previo chains calls: Crc32(B, Nb, Crc32(A, Na)) equals the CRC of A followed by B.
	uint32 Crc32(const void* Datos, size_t Bytes, uint32 Previo = 0);
	// The CRC-32 of a text with its ASCII letters folded to upper case: equal for texts that differ only in case.
	uint32 Strihash_DEPRECATED(const char* Texto);
}
