/*
 * Turns UTF-8 text into the sign's one-byte letters: accents are folded, ASCII is upper-cased, the
 * enye and euro get their own codes, and other bytes pass through.
 */
#include "RedVial/texto_de_rotulo.h"

namespace mulvo::escena
{
	namespace
	{
		// The letter a 0xC3 sequence stands for, or 0 when the sign has none.
		char letra_de_c3(unsigned char B)
		{
			switch (B)
			{
			case 0x91: case 0xB1: return CodigoDeEnye;
			case 0x81: case 0xA1: return 'A';
			case 0x89: case 0xA9: return 'E';
			case 0x8D: case 0xAD: return 'I';
			case 0x93: case 0xB3: return 'O';
			case 0x9A: case 0x9C: case 0xBA: case 0xBC: return 'U';
			default: return 0;
			}
		}
	}

	std::string texto_de_rotulo(std::string_view Texto)
	{
		std::string S;
		S.reserve(Texto.size());
		for (std::size_t I = 0; I < Texto.size();)
		{
			const unsigned char B = static_cast<unsigned char>(Texto[I]);
			if (B == 0xC3 && I + 1 < Texto.size())
			{
				if (const char L = letra_de_c3(static_cast<unsigned char>(Texto[I + 1]))) S += L;
				// Both bytes are consumed even when no letter came back, so an unsupported
				// character vanishes whole. A 0xC3 that ends the text fails the length test and is
				// copied as it is.
				I += 2;
			}
			else if (B == 0xE2 && I + 2 < Texto.size() && static_cast<unsigned char>(Texto[I + 1]) == 0x82 &&
			         static_cast<unsigned char>(Texto[I + 2]) == 0xAC)
			{
				S += CodigoDeEuro;
				I += 3;
			}
			else
			{
				S += (B >= 'a' && B <= 'z') ? char(B - 32) : char(B);
				++I;
			}
		}
		return S;
	}
}
