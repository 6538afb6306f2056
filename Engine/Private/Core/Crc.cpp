#include "Core/Crc.h"

#include <array>

namespace
{
	constexpr std::array<uint32, 256> TablaCrc()
	{
		std::array<uint32, 256> T{};
		for (uint32 I = 0; I < 256; ++I)
		{
			uint32 C = I;
			for (int K = 0; K < 8; ++K) C = (C & 1u) ? 0xEDB88320u ^ (C >> 1) : C >> 1;
			T[I] = C;
		}
		return T;
	}
	constexpr std::array<uint32, 256> Tabla = TablaCrc();
}

uint32 FCrc::Crc32(const void* Datos, size_t Bytes, uint32 Previo)
{
	const uint8* P = static_cast<const uint8*>(Datos);
	uint32 C = ~Previo;
	for (size_t I = 0; I < Bytes; ++I) C = Tabla[(C ^ P[I]) & 0xFFu] ^ (C >> 8);
	return ~C;
}

uint32 FCrc::Strihash_DEPRECATED(const char* Texto)
{
	uint32 C = ~0u;
	for (const char* P = Texto ? Texto : ""; *P; ++P)
	{
		uint8 B = uint8(*P);
		if (B >= 'a' && B <= 'z') B = uint8(B - 'a' + 'A');
		C = Tabla[(C ^ B) & 0xFFu] ^ (C >> 8);
	}
	return ~C;
}
