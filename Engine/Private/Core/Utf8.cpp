/*
 * Decodes UTF-8 byte strings into code points, and counts or cuts them by character instead of by
 * byte. The decoder puts 0xFFFD in place of bad input, while counting and cutting just skip
 * continuation bytes and validate nothing.
 */
#include "Core/Utf8.h"

TArray<uint32> CodigosDe(const std::string& S)
{
	TArray<uint32> R;
	for (size_t I = 0; I < S.size();)
	{
		const uint8 C = uint8(S[I]);
		int32 Largo = C < 0x80 ? 1 : (C >> 5) == 6 ? 2 : (C >> 4) == 14 ? 3 : (C >> 3) == 30 ? 4 : 0;
		if (Largo == 0 || I + size_t(Largo) > S.size())
		{
			R.Add(0xFFFD);
			++I;
			continue;
		}
		// The mask keeps the payload bits of the lead byte: for 0xC3 0xA9, 0xC3 & 0x1F is 3, and 3
		// << 6 | 0x29 gives 0xE9.
		uint32 Codigo = Largo == 1 ? C : uint32(C & (0x7F >> Largo));
		bool bBien = true;
		for (int32 K = 1; K < Largo; ++K)
		{
			const uint8 Sig = uint8(S[I + size_t(K)]);
			if ((Sig & 0xC0) != 0x80) bBien = false;
			Codigo = (Codigo << 6) | (Sig & 0x3F);
		}
		R.Add(bBien ? Codigo : 0xFFFD);
		// After a broken sequence only its first byte is skipped, so a valid character right
		// behind it is still decoded.
		I += bBien ? size_t(Largo) : 1;
	}
	return R;
}

namespace
{
	bool EsContinuacionUtf8(char C) { return (uint8(C) & 0xC0) == 0x80; }
}

int32 NumeroDeCaracteres(const std::string& S)
{
	int32 N = 0;
	for (char C : S)
		if (!EsContinuacionUtf8(C)) ++N;
	return N;
}

std::string PrimerosCaracteres(const std::string& S, int32 N)
{
	if (N <= 0) return std::string();
	int32 Vistos = 0;
	for (size_t I = 0; I < S.size(); ++I)
		if (!EsContinuacionUtf8(S[I]) && Vistos++ == N) return S.substr(0, I);
	return S;
}

std::string UltimosCaracteres(const std::string& S, int32 N)
{
	if (N <= 0) return std::string();
	int32 Vistos = 0;
	for (size_t I = S.size(); I-- > 0;)
		if (!EsContinuacionUtf8(S[I]) && ++Vistos == N) return S.substr(I);
	return S;
}
