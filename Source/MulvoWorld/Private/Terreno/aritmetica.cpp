#include "Terreno/aritmetica.h"

namespace mulvo::escena
{
	std::uint64_t raiz_entera(std::uint64_t N)
	{
		// Bit-by-bit square root: exact for the whole 64-bit range, no doubles.
		std::uint64_t R = 0;
		std::uint64_t Bit = 1ULL << 62;
		while (Bit > N) Bit >>= 2;
		while (Bit != 0)
		{
			if (N >= R + Bit)
			{
				N -= R + Bit;
				R = (R >> 1) + Bit;
			}
			else
			{
				R >>= 1;
			}
			Bit >>= 2;
		}
		return R;
	}
}
